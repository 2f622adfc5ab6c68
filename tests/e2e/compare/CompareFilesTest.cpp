/*
 * Drives the running program from outside through the window that compares two files, using real
 * keys, clicks and window messages. The program works in its own time, so each action is followed
 * by a wait for its visible result before the next depends on it. Tests write left.txt and
 * right.txt, compare them, and read status, line colours and saved files back. Message boxes are
 * announced before the action that opens them.
 */
#include "framework/StandardIds.h"
#include "resources/Commands.h"
#include "resources/CompareIds.h"
#include "support/Dialogs.h"
#include "support/Files.h"
#include "support/Input.h"
#include "support/Program.h"
#include "support/Screenshot.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class CompareFiles : public testing::Test {
protected:
    void SetUp() override { OpenWindow(); }

    // Called for each test and again by a test that closes the window and reopens it.
    void OpenWindow()
    {
        m_yk.MainWindow().Command(ID_COMMANDS_COMPARE_FILES);
        m_dialog = WaitForWindow("Compare Files");
        // The focus lies in the edit field inside the combo box, hence the look at the parent.
        // Keys sent earlier could go astray.
        ASSERT_SOON(GetParent(FocusedWindow()) == m_dialog.Item(IDC_COMPARE_FIRST_NAME));
        // Found once, since a pane counts as hidden while it is being coloured.
        std::vector<Window> panes;
        ASSERT_SOON((panes = m_dialog.Descendants("RICHEDIT")).size() == 2);
        // The splitter stays while its panes are replaced, so the panes are looked up through it
        // each time.
        m_splitter = GetParent(panes.front());
    }

    // A pane gets a new window with each file and each comparison.
    Window Left() const { return m_splitter.Item(AFX_IDW_PANE_FIRST); }
    Window Right() const { return m_splitter.Item(AFX_IDW_PANE_FIRST + 1); }
    std::string Status() const { return m_dialog.Item(IDC_COMPARE_STATUS).Text(); }

    void Compare(const std::string& left, const std::string& right, const std::string& result) const
    {
        m_dialog.Item(IDC_COMPARE_FIRST_NAME).SetText(WriteTestFile("left.txt", left));
        m_dialog.Item(IDC_COMPARE_SECOND_NAME).SetText(WriteTestFile("right.txt", right));
        // Runs the comparison from the name field, so the focus must not be in a pane.
        PressKeys("Enter");
        EXPECT_SOON_EQ(Status(), result);
    }

    static void TypeInto(Window pane, const std::string& text)
    {
        ClickAt(pane, {200, 150});
        ASSERT_SOON(pane.HasFocus());
        PressKeys("Ctrl+Home");
        TypeText(text);
        // Typing is handled later than it is sent; without this wait the next step could overtake
        // it.
        ASSERT_SOON(pane.Text().starts_with(text));
    }

    static void AnswerFileDialog(const char* title, const std::string& path)
    {
        const Window dialog = WaitForWindow(title);
        ASSERT_SOON(IsChild(dialog, FocusedWindow()));
        // Relies on the dialog opening with the focus in its file name field, which the wait above
        // makes sure has happened.
        FocusedWindow().SetText(path);
        dialog.Item(IDOK).Click();
        ASSERT_SOON(!dialog.Exists());
    }

    /// A character for each line on the screen: '*' when it is blue, else '.'. The lines must start with a letter.
    static std::string Colors(Window pane)
    {
        constexpr int kLineHeight = 16;
        constexpr int kWidth = 12;
        const int lines = static_cast<int>(pane.Send(EM_GETLINECOUNT));
        // Only a strip 12 pixels wide is read, row by row from the top.
        const std::vector<COLORREF> pixels = ColorsIn(pane, {0, 0, kWidth, lines * kLineHeight});
        std::string marks;
        for (int line = 0; line < lines; ++line) {
            const auto middleRow = pixels.begin() + (line * kLineHeight + kLineHeight / 2) * kWidth;
            marks += std::count(middleRow, middleRow + kWidth, RGB(0, 0, 255)) > 0 ? '*' : '.';
        }
        return marks;
    }

    // Declared before the windows, so the program is started first. Each test has a program of its
    // own.
    const Program m_yk{"yk.exe"};
    Window m_dialog;
    Window m_splitter;
};

TEST_F(CompareFiles, ColoursTheDifferingLinesAndFollowsEditsAndOptions)
{
    // The count adds both sides: big gap on the left, new and big gap on the right. Line ends and
    // the case of FIVE make no difference yet.
    Compare("one\r\ntwo\r\nbig   gap\r\nfour\r\nFIVE", "one\nnew\ntwo\nbig gap\nfour\nfive", "3 differing lines.");
    EXPECT_SOON_EQ(Colors(Left()), "..*..");
    EXPECT_SOON_EQ(Colors(Right()), ".*.*..");
    Screenshot("compare-files", m_dialog);

    // With spaces ignored, only the line new remains, which exists on the right alone.
    PressKeys("Alt+I Alt+C");
    EXPECT_SOON_EQ(Status(), "1 differing line.");
    EXPECT_SOON_EQ(Colors(Left()), ".....");
    // Case now matters, so five is marked as well.
    PressKeys("Alt+M F5");
    EXPECT_SOON_EQ(Colors(Right()), ".*...*");

    TypeInto(Left(), "o");
    // Delete removes the old o behind the typed one, which restores one. The new line then matches
    // the right side, and the second Alt+M turns case off again.
    PressKeys("Delete End Enter N E W Alt+M F5");
    EXPECT_SOON_EQ(Status(), "No lines differ.");
    EXPECT_SOON_EQ(Colors(Right()), "......");
    // Undo would take the colours away.
    EXPECT_FALSE(Left().Send(EM_CANUNDO));

    // Only the pane that was typed in counts as modified.
    ExpectMessageBox("left.txt", IDYES);
    PressKeys("Esc");
    EXPECT_SOON(!m_dialog.Exists());
    // The new line was saved with CR LF like its neighbours, and the ignored spaces are still
    // there.
    EXPECT_EQ(ReadTestFile("left.txt"), "one\r\nnew\r\ntwo\r\nbig   gap\r\nfour\r\nFIVE");
}

TEST_F(CompareFiles, EveryWayOutAsksBothPanesBeforeEitherIsGivenUp)
{
    Compare("left", "right", "2 differing lines.");
    TypeInto(Left(), "a");
    TypeInto(Right(), "b");
    const std::function<void()> waysOut[] = {
        [] { PressKeys("Esc"); },
        [&] { m_dialog.Close(); },
        [&] { m_dialog.Item(IDOK).Click(); },
        [&] { m_dialog.Command(ID_COMPARE_CLOSE); },
        [&] { EXPECT_FALSE(m_dialog.Send(WM_QUERYENDSESSION)); },
    };
    for (const auto& leave : waysOut) {
        // No for the first pane and Cancel for the second: the window must stay, and the left text
        // must not be lost although its changes were declined.
        ExpectMessageBox("left.txt", IDNO);
        const ExpectedMessageBox second = ExpectMessageBox("right.txt", IDCANCEL);
        leave();
        second.Wait();
        // The window is disabled while a box is open, so the next way out has to wait.
        ASSERT_SOON(m_dialog.IsEnabled());
        ASSERT_EQ(Left().Text() + " " + Right().Text(), "aleft bright");
    }

    // Saves the pane typed in last, the right one, and leaves left.txt as it was.
    m_dialog.Command(ID_COMPARE_SAVE);
    EXPECT_SOON(!Right().Send(EM_GETMODIFY));
    EXPECT_EQ(ReadTestFile("left.txt") + " " + ReadTestFile("right.txt"), "left bright");
}

TEST_F(CompareFiles, AnUntitledTextIsSavedUnderANameThatItAsksFor)
{
    Compare("old", "other", "2 differing lines.");
    PressKeys("Ctrl+N");
    EXPECT_SOON_EQ(Left().Text(), "");
    TypeInto(Left(), "new");
    // A new text has no colours until it is compared.
    EXPECT_SOON_EQ(Colors(Left()), ".");

    ExpectMessageBox("Untitled", IDYES);
    PressKeys("Esc");
    // Yes leads to a file dialog, since the text has no name yet. left.txt must keep its old
    // contents.
    AnswerFileDialog("Save", TestPath("new.txt"));
    EXPECT_SOON(!m_dialog.Exists());
    EXPECT_EQ(ReadTestFile("new.txt") + " " + ReadTestFile("left.txt"), "new old");
}

TEST_F(CompareFiles, RemembersFourFilesAndKeepsItsTextWhenOneIsRefused)
{
    for (const std::string name : {"1", "2", "3", "4", "5"}) {
        m_dialog.Item(IDC_COMPARE_SECOND_BROWSE).Click();
        AnswerFileDialog("Open", WriteTestFile(name + ".txt", name));
        EXPECT_SOON_EQ(Right().Text(), name);
    }
    m_dialog.Close();
    ASSERT_SOON(!m_dialog.Exists());
    // The list must come back in a new window, newest first, with 1.txt pushed out by the fifth.
    OpenWindow();
    const Window history = m_dialog.Item(IDC_COMPARE_SECOND_NAME);
    ASSERT_THAT(history.Items(),
                ElementsAre(TestPath("5.txt"), TestPath("4.txt"), TestPath("3.txt"), TestPath("2.txt")));

    history.Select(0);
    EXPECT_SOON_EQ(Right().Text(), "5");
    // The length is given because the text would otherwise end at the zero byte.
    WriteTestFile("4.txt", std::string("a\0b", 3));
    WriteTestFile("3.txt", "");
    DeleteFile("2.txt");
    // Entries 1 to 3 are the file with a zero byte, the empty one and the deleted one. A refused
    // entry must keep its place, or the later numbers would point elsewhere.
    for (const int entry : {1, 2, 3}) {
        const ExpectedMessageBox refusal = ExpectMessageBox("cannot be compared");
        history.Select(entry);
        refusal.Wait();
        // After a refusal the name goes back to the file still shown, so that name and text agree.
        EXPECT_SOON_EQ(history.Text(), TestPath("5.txt"));
        EXPECT_EQ(Right().Text(), "5");
    }

    // A typed name takes another way in than a chosen one and must be refused alike.
    const ExpectedMessageBox typed = ExpectMessageBox("cannot be compared");
    history.SetText(TestPath("3.txt"));
    m_dialog.Item(IDC_COMPARE_RUN).Click();
    typed.Wait();
    EXPECT_SOON_EQ(history.Text(), TestPath("5.txt"));
    EXPECT_EQ(Right().Text(), "5");
    Screenshot("compare-files-after-refusal", m_dialog);
}

TEST_F(CompareFiles, SaysSoWhenItCouldNotCompareEveryByte)
{
    // Both files agree for 5000 characters and differ only in the last byte, so the status has to
    // admit that not everything was compared.
    const std::string start(5000, 'x');
    ExpectMessageBox("zero bytes");
    Compare(start + ' ', start + '\0',
            "No lines differ. Only the text shown was compared, which is not all that the files hold.");
}

} // namespace
