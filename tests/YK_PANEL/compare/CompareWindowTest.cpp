/*
 * Runs the file comparison window on two small files and inspects its two rich edit panes through
 * window messages. The helpers open the window, start a comparison, and read back a pane's text,
 * format and line colours. The test compares twice with an edit in between, and checks that the
 * panes made anew carry over the edited text and its state. Positions count UTF-16 units of the
 * text as the control holds it.
 */
#include "framework/StandardIds.h"
#include "resources/Commands.h"
#include "resources/CompareIds.h"
#include "support/PanelsTest.h"

#include <richedit.h>

namespace {

class CompareWindow : public PanelsTest {
protected:
    /// Runs `user` in the window, which it leaves open.
    static void InWindow(const std::function<void(Window dialog)>& user)
    {
        // The expectation has to be in place before Run opens the window. Cancelling comes after
        // user, so whatever user expects on closing is already registered.
        ExpectDialog("Compare Files", [&](Window dialog) {
            user(dialog);
            dialog.Send(WM_COMMAND, IDCANCEL);
        });
        Run(ID_COMMANDS_COMPARE_FILES);
    }

    static std::string Compare(Window dialog, const std::string& first, const std::string& second)
    {
        dialog.Item(IDC_COMPARE_FIRST_NAME).SetText(WriteTestFile("first.txt", first));
        dialog.Item(IDC_COMPARE_SECOND_NAME).SetText(WriteTestFile("second.txt", second));
        dialog.Item(IDC_COMPARE_RUN).Click();
        return dialog.Item(IDC_COMPARE_STATUS).Text();
    }

    // Finds the pane from the parent of a rich edit control, by its pane id. A new comparison
    // replaces the windows, so a Window obtained earlier must not be used after it.
    static Window Pane(Window dialog, int index)
    {
        return GetDlgItem(GetParent(dialog.Descendants("RICHEDIT").front()), AFX_IDW_PANE_FIRST + index);
    }

    static std::wstring TextOf(Window pane)
    {
        // The buffer is generous and has room for the null; the request wants its size in bytes.
        // Code page 1200 asks for UTF-16, and GT_DEFAULT leaves line ends as they are, so offsets
        // in the string can serve as selection positions.
        std::wstring text(pane.Send(WM_GETTEXTLENGTH) * 2 + 1, L'\0');
        GETTEXTEX request{static_cast<DWORD>(text.size() * sizeof(wchar_t)), GT_DEFAULT, 1200, nullptr, nullptr};
        text.resize(pane.Send(EM_GETTEXTEX, reinterpret_cast<WPARAM>(&request), reinterpret_cast<LPARAM>(text.data())));
        return text;
    }

    static CHARFORMAT FormatOf(Window pane, DWORD which)
    {
        CHARFORMAT format{.cbSize = sizeof format};
        pane.Send(EM_GETCHARFORMAT, which, reinterpret_cast<LPARAM>(&format));
        return format;
    }

    /// A character for each line that ends with LF or at the end: '*' when it is blue, '.' when it has the control's
    /// own colour, '?' for anything else. The lines must not be empty.
    static std::string Colors(Window pane)
    {
        const std::wstring text = TextOf(pane);
        std::string marks;
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t lineFeed = std::min(text.find(L'\n', start), text.size());
            // The CR of a CRLF is left out of the range, so the colour of the line end does not
            // count.
            const std::size_t end = text.substr(0, lineFeed).ends_with(L'\r') ? lineFeed - 1 : lineFeed;
            const CHARRANGE line{static_cast<LONG>(start), static_cast<LONG>(end)};
            // Moves the pane's selection and does not restore it, so a test that cares about the
            // selection has to set it afterwards.
            pane.Send(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&line));
            const CHARFORMAT format = FormatOf(pane, SCF_SELECTION);
            // The control clears CFM_COLOR in the mask when the selected characters differ in
            // colour.
            const bool uniform = format.dwMask & CFM_COLOR;
            const bool automatic = format.dwEffects & CFE_AUTOCOLOR;
            marks += !uniform ? '?' : automatic ? '.' : format.crTextColor == RGB(0, 0, 255) ? '*' : '?';
            start = lineFeed + 1;
        }
        return marks;
    }
};

} // namespace

TEST_F(CompareWindow, APaneIsBuiltAgainWithItsOwnTextAndTheColoursOfTheComparison)
{
    InWindow([](Window dialog) {
        // Mixes CRCRLF, a lone CR, a lone LF, a tab and characters above 127, which must all
        // survive the rebuilding. The braces and the backslash in the second line have a meaning
        // in RTF. Two lines differ in each pane, which makes 4.
        const std::string shared = "kept\tTAB\r\r\nlone\rcr\nlf only\n\xE9t\xE9 \x80\r\n";
        EXPECT_EQ(
            Compare(dialog, "same\r\nold {x} \\y\r\n" + shared + "end", "same\r\nnew {x} \\y\r\n" + shared + "fin\r"),
            "4 differing lines.");
        const Window first = Pane(dialog, 0);
        EXPECT_EQ(Colors(first), ".*....*");
        EXPECT_EQ(Colors(Pane(dialog, 1)), ".*....*");

        // An edit with a character that the code page lacks, as a paste would make it.
        const CHARRANGE lineFour{37, 37};
        first.Send(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&lineFour));
        SETTEXTEX paste{ST_SELECTION | ST_KEEPUNDO, 1200};
        first.Send(EM_SETTEXTEX, reinterpret_cast<WPARAM>(&paste), reinterpret_cast<LPARAM>(L"\x65E5 "));
        const std::wstring edited = TextOf(first);
        ASSERT_NE(edited.find(L"\x65E5 lf only"), std::wstring::npos);
        const CHARRANGE selection{3, 9};
        first.Send(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&selection));
        const CHARFORMAT font = FormatOf(first, SCF_DEFAULT);
        const std::wstring other = TextOf(Pane(dialog, 1));

        // Compares the panes as edited, not the files on disk: "lf only" now differs as well, so
        // there are three lines in each pane, 6 in all.
        dialog.Item(IDC_COMPARE_RUN).Click();
        EXPECT_EQ(dialog.Item(IDC_COMPARE_STATUS).Text(), "6 differing lines.");
        const Window rebuilt = Pane(dialog, 0);
        EXPECT_NE(rebuilt, first);
        EXPECT_TRUE(TextOf(rebuilt) == edited);
        EXPECT_TRUE(TextOf(Pane(dialog, 1)) == other);
        EXPECT_TRUE(other.ends_with(L"fin\r"));
        CHARRANGE kept{};
        rebuilt.Send(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&kept));
        EXPECT_EQ(std::pair(kept.cpMin, kept.cpMax), std::pair(selection.cpMin, selection.cpMax));
        // The edit has not been saved, so the new pane must still count as modified, although its
        // undo history is gone.
        EXPECT_TRUE(rebuilt.Send(EM_GETMODIFY));
        EXPECT_FALSE(Pane(dialog, 1).Send(EM_GETMODIFY));
        EXPECT_FALSE(rebuilt.Send(EM_CANUNDO));
        const CHARFORMAT after = FormatOf(rebuilt, SCF_DEFAULT);
        EXPECT_EQ(std::string(after.szFaceName), font.szFaceName);
        EXPECT_EQ(after.yHeight, font.yHeight);
        EXPECT_EQ(Colors(rebuilt), ".*..*.*");
        EXPECT_EQ(Colors(Pane(dialog, 1)), ".*..*.*");
        // Closing the window after this function asks about the modified first file; No leaves it
        // unsaved.
        ExpectMessageBox("first.txt", IDNO);
    });
}
