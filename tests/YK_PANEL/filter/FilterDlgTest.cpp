/*
 * Works the filter dialog as a user does and checks what it returns and what it stores. The
 * filters lie in an array of the program's registry object, which the tests fill beforehand and
 * read afterwards. The dialog hands out a filter of its own through GetFilter, so an edit can be
 * in that filter, in the stored slot, in both or in neither, and the tests tell these apart. Keys
 * go to whatever has the focus, so their order within a script matters.
 */
#include "filter/FilterDlg.h"

#include "resources/FilterIds.h"
#include "support/Dialogs.h"
#include "support/HostAppTest.h"
#include "support/Input.h"
#include "support/Wait.h"
#include "util/DateText.h"

namespace {

class FilterDlg : public HostAppTest {
protected:
    // Returns a reference into the program's own array, so what a test sets here is what the
    // dialog finds.
    static CFilter& Slot(int slot) { return AfxGetRegistry()->filters[slot]; }
    // Number 0 is the unnamed filter itself; the named ones follow from 1.
    static CFilter& Named(int number) { return Slot(CRegistry::kUnnamedFilter + number); }

    /// The unnamed filter after a user has worked on it, starting on the page of the names.
    static CFilter Edited(const CFilter& initial, std::function<void(Window)> user)
    {
        // The script has to be in place before DoModal, which returns when the script has closed
        // the dialog.
        ExpectDialog("Filter", std::move(user));
        CFilterDlg dialog(nullptr, CFilterDlg::Mode::Filters, CFilterDlg::kUnnamed, &initial);
        EXPECT_EQ(dialog.DoModal(), IDOK);
        return dialog.GetFilter();
    }

    // Lets dates be compared as times, so that the way the dialog spells them does not matter.
    static int64_t TimeOf(const CString& text)
    {
        CTime time;
        EXPECT_TRUE(ConvertStringToDate(text, &time, true)) << text;
        return time.GetTime();
    }
};

TEST_F(FilterDlg, StoresEveryPageAsTheUnnamedFilter)
{
    const CFilter filter = Edited({}, [](Window dialog) {
        // The focus starts in the field for the names to include, so typing needs no key before
        // it.
        TypeText("*.c");
        PressKeys("Tab");
        TypeText("old*");
        PressKeys("Alt+D Alt+T Ctrl+Tab");
        TypeText("needle");
        dialog.Item(IDC_FILTER_REGULAR_EXPRESSION).SetChecked();
        PressKeys("Ctrl+Tab Alt+L");
        TypeText("2K");
        PressKeys("Enter");
    });
    // OK must leave the same filter in the dialog's result and in the stored unnamed slot.
    for (const CFilter& stored : {filter, Named(0)}) {
        EXPECT_EQ(stored.GetInclude(), "*.c");
        EXPECT_EQ(stored.GetExclude(), "old*");
        EXPECT_EQ(stored.GetAttribute(), DWORD{FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_SYSTEM |
                                               FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NORMAL});
        EXPECT_EQ(stored.GetContaining(), "needle");
        EXPECT_TRUE(stored.GetRegularExpression() && !stored.GetCaseSensitive() && !stored.GetTextOnly());
        // 2K means 2 x 1024 = 2048 bytes, and the limit itself is accepted.
        EXPECT_TRUE(stored.AcceptsSize(2048) && !stored.AcceptsSize(2047));
    }

    // The history offers the text, but does not put it into a filter that has none.
    const CFilter next = Edited({}, [](Window dialog) {
        EXPECT_EQ(dialog.Item(IDC_FILTER_CONTAINING).Items(), std::vector<std::string>{"needle"});
        PressKeys("Ctrl+Tab Ctrl+Tab Enter");
    });
    // Joining the two texts checks at once that both are empty.
    EXPECT_EQ(next.GetContaining() + next.GetAbove(), "");
}

TEST_F(FilterDlg, CancelKeepsTheEditsOfAnEntryThatWasLeft)
{
    Named(3).SetName("Three");
    ExpectDialog("Filter", [](Window dialog) {
        PressKeys("Alt+N");
        TypeText("A name that is far too long");
        // Row 4 is the filter number 5, as the rows count from 0. Moving there stores the edit of
        // number 3 at once, so the later Esc drops just the name typed for number 5.
        dialog.Item(IDC_FILTER_LIST).Select(4);
        PressKeys("Alt+N");
        TypeText("Five");
        PressKeys("Esc");
    });
    CFilterDlg dialog(nullptr, CFilterDlg::Mode::Filters, 3);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The name is cut to 20 characters.
    EXPECT_EQ(Named(3).GetName(), "A name that is far t");
    EXPECT_EQ(Named(5).GetName(), "");
    // After a cancel the dialog still returns the filter as it was on opening, though the stored
    // one has changed.
    EXPECT_EQ(dialog.GetFilter().GetName(), "Three");
}

TEST_F(FilterDlg, ClearLeavesTheStoredEntriesAlone)
{
    Named(1).SetInclude("*.one");
    Named(0).SetInclude("*.unnamed");
    ExpectDialog("Filter", [](Window dialog) {
        const Window list = dialog.Item(IDC_FILTER_LIST);
        PressKeys("Alt+N");
        TypeText("Dropped");
        dialog.Item(IDC_FILTER_CLEAR).Click();
        // Clear takes the selection away, so the edits no longer belong to a row and "Dropped" is
        // not stored.
        EXPECT_EQ(list.Selection(), -1);
        list.Select(0);
        // The item data points to the name of the entry. It can be read through the pointer
        // because the dialog runs in this process.
        EXPECT_EQ(*reinterpret_cast<const CString*>(list.Send(LB_GETITEMDATA, 0)), "");
        dialog.Item(IDC_FILTER_CLEAR).Click();
        dialog.Item(IDOK).Click();
    });
    CFilterDlg dialog(nullptr, CFilterDlg::Mode::Filters, 1);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetIndex(), CFilterDlg::kNoFilter);
    EXPECT_EQ(dialog.GetFilter().GetInclude(), "*.*");
    EXPECT_EQ(Named(1).GetInclude() + Named(0).GetInclude(), "*.one*.unnamed");
}

TEST_F(FilterDlg, ATemplateHasALocation)
{
    ExpectDialog("Filter", [](Window dialog) {
        // In this mode row 11 stands for slot 12 of the array.
        dialog.Item(IDC_FILTER_LIST).Select(11);
        dialog.Item(IDC_FILTER_LOCATION).SetText("C:\\TEMP");
        dialog.Item(IDC_FILTER_AND_BELOW).SetChecked();
        dialog.Item(IDOK).Click();
    });
    CFilterDlg(nullptr, CFilterDlg::Mode::Templates, CFilterDlg::kFirstEntry).DoModal();
    EXPECT_EQ(Slot(12).GetCleanupLocation(), "C:\\TEMP");
    EXPECT_TRUE(Slot(12).GetCleanupLocationsAndBelow());
}

TEST_F(FilterDlg, DatesAndSizesAreCheckedEvenWhenEnterIsPressedInTheirField)
{
    // Two message boxes will come, and each takes one of these answers.
    app->answers = {IDOK, IDOK};
    const CFilter filter = Edited({}, [this](Window) {
        PressKeys("Ctrl+Tab Ctrl+Tab Alt+M");
        TypeText("lots");
        PressKeys("Alt+T");
        TypeText("1/2/2020");
        PressKeys("Alt+F");
        TypeText("soon");
        // Enter leaves the focus in the field, so the check cannot wait for the field to be left.
        PressKeys("Enter");
        // The date is complained about before the size, although the size was typed first. Waiting
        // for the message keeps the next text from being typed too early; that text then replaces
        // "soon".
        EXPECT_SOON_EQ(app->messages.size(), 1u);
        TypeText("1/1/2020");
        PressKeys("Enter");
        EXPECT_SOON_EQ(app->messages.size(), 2u);
        // The wrong size has been emptied after its message, so this Enter closes the dialog.
        PressKeys("Enter");
    });
    ASSERT_EQ(app->messages.size(), 2u);
    EXPECT_TRUE(app->messages[0].text.StartsWith("\"soon\"") && app->messages[1].text.StartsWith("\"lots\""));
    EXPECT_EQ(filter.GetBelow(), "");
    EXPECT_EQ(TimeOf(filter.GetAfter()), TimeOf("1/1/2020"));
    // An end date without a time covers that day up to 11:59 PM.
    EXPECT_EQ(TimeOf(filter.GetBefore()), TimeOf("1/2/2020 11:59 PM"));
}

TEST_F(FilterDlg, InTheLastFixesTheDatesWhichThenStay)
{
    const CFilter filter = Edited({}, [](Window dialog) {
        PressKeys("Ctrl+Tab Ctrl+Tab Alt+I");
        dialog.Item(IDC_FILTER_UNIT).Select("days");
        PressKeys("Tab 3 Enter");
    });
    // Three days are 3 x 86,400 = 259,200 seconds.
    EXPECT_EQ(TimeOf(filter.GetBefore()) - TimeOf(filter.GetAfter()), 259'200);

    const CFilter reopened = Edited(filter, [](Window dialog) {
        PressKeys("Ctrl+Tab Ctrl+Tab");
        EXPECT_TRUE(dialog.Item(IDC_FILTER_IN_THE_LAST).IsChecked());
        EXPECT_FALSE(dialog.Item(IDC_FILTER_AFTER).IsEnabled());
        // The box is still checked, but the number is blank. Confirming this must keep the dates
        // and not reckon them again from the present time.
        EXPECT_EQ(dialog.Item(IDC_FILTER_NUMBER).Text(), "");
        PressKeys("Enter");
    });
    EXPECT_EQ(reopened.GetAfter(), filter.GetAfter());
}

} // namespace
