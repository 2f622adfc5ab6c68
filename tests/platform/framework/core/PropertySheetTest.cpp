/*
 * Runs a property sheet of two pages, with input checks, keyboard use, layout and owner-drawn
 * controls. DoModal blocks, so the steps sit in a handler given to ExpectDialog beforehand, and
 * the results are read from the page objects after it returns. The pages record what was applied
 * to them: AgePage keeps a list of values, ListPage a flag.
 */
#include "framework/PropertySheet.h"
#include "TestIds.h"
#include "framework/MessageMap.h"
#include "framework/StandardIds.h"
#include "support/AppTest.h"

using testing::ElementsAre;

namespace {

struct AgePage : CPropertyPage {
    AgePage() : CPropertyPage(IDD_AGE_PAGE) {}

    const MessageMap& GetMessageMap() const override
    {
        static const MessageMap map =
            MessageMapFor<AgePage>(CPropertyPage::GetMessageMap()).Command(IDC_MORE, [](AgePage& page) {
                page.SetDlgItemText(IDC_AGE, "99");
            });
        return map;
    }

    void DoDataExchange(CDataExchange& exchange) override
    {
        // The text is moved into age before its length is checked, since the check looks at the
        // member and not at the control.
        DDX_Text(exchange, IDC_AGE, age);
        DDV_MaxChars(exchange, age, 3);
    }
    // Appending rather than overwriting lets a test see how often the page was applied and with
    // which value.
    void OnOK() override { applied.push_back(std::atoi(age)); }

    CString age = "30";
    std::vector<int> applied;
};

struct TallList : CListBox {
    static constexpr int kHeight = 33;

    // The dialog creates its list before DDX_Control attaches this object, so the height has to
    // take effect although the window is older than the attachment.
    void MeasureItem(MEASUREITEMSTRUCT& item) override { item.itemHeight = kHeight; }
    void DrawItem(const DRAWITEMSTRUCT& item) override { drawn = GetText(item.itemID); }

    CString drawn;
};

struct ListPage : CPropertyPage {
    ListPage() : CPropertyPage(IDD_LIST_PAGE) {}

    void DoDataExchange(CDataExchange& exchange) override { DDX_Control(exchange, IDC_LIST, list); }
    void OnOK() override { applied = true; }

    TallList list;
    bool applied = false;
};

class Sheet : public AppTest<> {
protected:
    Sheet()
    {
        // The order of adding is the order of the tabs: Age is page 0 and List is page 1.
        sheet.AddPage(agePage);
        sheet.AddPage(listPage);
        sheet.AddApplyButton();
        sheet.AddHelpButton(IDHELP);
    }

    CPropertySheet sheet{"Options"};
    AgePage agePage;
    ListPage listPage;
};

TEST_F(Sheet, BadInputKeepsItsPageInFrontAndOnlyShownPagesAreApplied)
{
    ExpectDialog("Options", [&](Window dialog) {
        const Window tabs = dialog.Descendants(WC_TABCONTROL).at(0);
        EXPECT_THAT(tabs.Items(), ElementsAre("Age", "List"));
        dialog.Item(IDC_AGE).SetText("1000");
        // The box blocks whatever opens it, so it must be announced before the key is sent. "1000"
        // has four characters where three are allowed.
        ExpectMessageBox("3 characters");
        tabs.Send(WM_KEYDOWN, VK_RIGHT);
        // The key would have moved to tab 1; the failed check keeps tab 0 selected.
        EXPECT_EQ(tabs.Send(TCM_GETCURSEL), 0);
        ExpectMessageBox("3 characters");
        // OK runs the same check and is refused, so the sheet is still open for the steps below.
        dialog.Item(IDOK).Click();

        dialog.Item(IDC_AGE).SetText("31");
        // Apply passes on 31 and leaves the sheet open; OK then passes on 32. The List page was
        // never shown, so its OnOK must not run.
        dialog.Item("Apply").Click();
        dialog.Item(IDC_AGE).SetText("32");
        dialog.Item(IDOK).Click();
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_THAT(agePage.applied, ElementsAre(31, 32));
    EXPECT_FALSE(listPage.applied);
}

TEST_F(Sheet, WorksByKeysAndEscapeAppliesNothing)
{
    ExpectDialog("Options", [&](Window dialog) {
        EXPECT_TRUE(dialog.Item(IDC_AGE).HasFocus());
        // Tab moves from the edit field to the button, and Enter must press that focused button
        // instead of the sheet's OK.
        PressKeys("Tab Enter");
        EXPECT_EQ(dialog.Item(IDC_AGE).Text(), "99");
        // The next Tab leaves the page for the sheet's own buttons, so both have to act as one tab
        // order.
        PressKeys("Tab");
        EXPECT_TRUE(dialog.Item(IDOK).HasFocus());
        PressKeys("Alt+Y Ctrl+Tab");
        EXPECT_TRUE(listPage.IsWindowVisible() && !agePage.IsWindowVisible());
        EXPECT_TRUE(dialog.Item(IDC_COMBO).HasFocus());
        PressKeys("Esc");
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    // The 99 set by the button reached the control, but Escape must drop it.
    EXPECT_TRUE(agePage.applied.empty() && !listPage.applied);
}

TEST_F(Sheet, HoldsEveryPageAndLetsItsControlsDrawThemselves)
{
    ExpectDialog("Options", [&](Window dialog) {
        ASSERT_TRUE(sheet.SetActivePage(1));
        for (const int id : {IDC_MORE, IDC_LIST, IDHELP}) {
            // The three controls sit in different parents: the first page, the second page and the
            // sheet. A corner inside the parent's client area shows that the parent is large
            // enough.
            const WindowRef control(dialog.Item(id));
            EXPECT_TRUE(control.GetParent().GetClientRect().PtInRect(control.GetRectInParent().BottomRight())) << id;
        }
        listPage.list.AddString("item");
        // Painting comes later through the message queue, so the test waits for it.
        EXPECT_SOON_EQ(listPage.list.drawn, "item");
        EXPECT_EQ(listPage.list.GetItemHeight(), TallList::kHeight);
        dialog.Close();
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

} // namespace
