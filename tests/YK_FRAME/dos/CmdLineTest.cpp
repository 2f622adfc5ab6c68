/*
 * Tests the command line below the panes by pressing real keys and looking at its text and at what
 * the pane recorded. The control holds the prompt and the command in one text, so many checks
 * compare both together. A key or command goes one of several ways: it edits the line, it is
 * passed to the active pane, or it is run by the interpreter through a batch file. The history
 * tests build on the same fixture and answer the history dialog.
 */
#include "support/TestPanes.h"

#include "Share.h"
#include "obj/Registry.h"
#include "resources/ProgramIds.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class CmdLine : public TestPanes {
protected:
    void SetUp() override
    {
        TestPanes::SetUp();
        Main().SetDosPath("C:\\HERE");
        PressKeys("Ctrl+Tab");
        ASSERT_TRUE(Line().HasFocus());
        // The keys pressed to get here must not count in the tests, which compare the whole
        // record.
        Pane().keys.clear();
    }

    static TestPanel& Pane() { return Panel(1); }
    static CYKCmdLine& Line() { return *Main().GetCmdLine(); }
    static std::string Text() { return Line().GetWindowText().Str(); }

    static void Enter(std::string_view command)
    {
        TypeText(command);
        PressKeys("Enter");
    }
};

TEST_F(CmdLine, ThePromptCannotBeChanged)
{
    TypeText("ab");
    Main().SetDosPath("D:\\");
    EXPECT_EQ(Text(), "D:\\>ab");
    // Two of the three take away the letters; the third meets the prompt and must do nothing.
    PressKeys("Backspace Backspace Backspace");
    EXPECT_EQ(Text(), "D:\\>");

    // As Select All of the control's own menu does it.
    for (const UINT message : {WM_CLEAR, WM_CUT}) {
        TypeText("cd");
        // The selection includes the prompt, yet only the command behind it may be removed.
        Line().SetSel(0, -1);
        Line().SendMessage(message);
        EXPECT_EQ(Text(), "D:\\>");
    }
    ClickAt(Window(Line()), {2, 5});
    TypeText("x");
    EXPECT_EQ(Text(), "D:\\>x");
    PressKeys("Esc");
    EXPECT_EQ(Text(), "D:\\>");
}

TEST_F(CmdLine, PanelKeysAndAnEmptyEnterGoToThePane)
{
    PressKeys("Enter Down Home Insert");
    // A panel passes on the characters of its keys.
    for (const char character : {'\r', '\t', '\n'})
        Line().SendMessage(WM_CHAR, character);
    EXPECT_THAT(Pane().keys, ElementsAre(VK_RETURN, VK_DOWN, VK_HOME, VK_INSERT));
    EXPECT_EQ(Text(), "C:\\HERE>");
}

TEST_F(CmdLine, KeepsTheKeysOfTypingFromTheAccelerators)
{
    // On an empty line the first Multiply is the pane's command to invert the selection. After the
    // a it is an ordinary asterisk, so just one command is recorded.
    PressKeys("Multiply X Ctrl+A Delete A Multiply");
    EXPECT_EQ(Text(), "C:\\HERE>a*");
    EXPECT_THAT(Pane().commands, ElementsAre(ID_PANEL_INVERT_SELECTION));

    PutCursorOn(1, "a.txt");
    Run(ID_FILES_EDIT);
    PressKeys("Ctrl+Tab Ctrl+A Ctrl+X Ctrl+V Ctrl+V");
    EXPECT_EQ(Text(), "C:\\HERE>a*a*");
    // Esc empties the line and goes no further: the editor must still be open.
    PressKeys("Esc");
    EXPECT_EQ(Text(), "C:\\HERE>");
    EXPECT_THAT(Shown(), ElementsAre(ID_PANEL_EDIT));
}

TEST_F(CmdLine, LettersWithAltSearchThePaneAsTheSettingSays)
{
    // At first the search takes Ctrl+Alt with a letter, while a function key reaches the pane as a
    // key. With the other setting Alt alone is enough, and the X after it is plain typing again.
    PressKeys("Ctrl+Alt+K Ctrl+Alt+F9");
    EXPECT_THAT(Pane().keys, ElementsAre(VK_F9));
    AfxGetRegistry()->mode.altKeyPurpose = AltKeyPurpose::SearchWithAlt;
    // F is the mnemonic of a menu, which would take the X.
    PressKeys("Alt+F X");
    EXPECT_EQ(Pane().completed, "KF");
    EXPECT_EQ(Text(), "C:\\HERE>x");
}

TEST_F(CmdLine, BuiltInCommandsGoToThePaneAndIntoTheHistory)
{
    for (const char* command : {"  cd..  ", "md new", "d:"})
        Enter(command);
    EXPECT_THAT(Pane().builtIns, ElementsAre("cd..", "md new", "d:"));
    EXPECT_THAT(Pane().keys, IsEmpty());
    EXPECT_EQ(Text(), "C:\\HERE>");

    // A command comes back with a blank behind it, ready for an argument. Going forward past the
    // newest entry comes round to the oldest, cd.., to which SetCommand then appends the name.
    PressKeys("Ctrl+Up");
    EXPECT_EQ(Text(), "C:\\HERE>md new ");
    PressKeys("Ctrl+Down Ctrl+Down");
    Line().SetCommand("name", true);
    EXPECT_EQ(Text(), "C:\\HERE>cd.. name ");
}

TEST_F(CmdLine, PastedLinesRunAsOneBatchInTheCurrentDirectory)
{
    SetCurrentDirectory(MakeTestFolder("work dir").c_str());
    // The second line writes into the directory that the first one makes, so both must run in
    // order and in the same place. A single md would have gone to the pane as a built-in command.
    Line().SendMessage(EM_REPLACESEL, true, "md made\r\necho done>made\\it.txt");
    PressKeys("Enter");
    EXPECT_SOON(TestPathExists("work dir\\made\\it.txt"));
    WaitForConsolesToClose();
    EXPECT_THAT(Pane().builtIns, IsEmpty());
}

TEST_F(CmdLine, ABatchFileOnAShareIsNotLeftToTheShell)
{
    // A name that only our own batch files refuse, which shows the way that the command took.
    WriteTestFile("share\\s\xE3o paulo.bat", "");
    ShareTestFolder();
    ASSERT_TRUE(SetCurrentDirectory("\\\\server\\share"));
    ExpectMessageBox("was not run");
    Line().SendMessage(EM_REPLACESEL, true, "s\xE3o paulo");
    PressKeys("Enter");
}

TEST_F(CmdLine, ACommandThatCannotBeWrittenIsReportedAndStays)
{
    ExpectMessageBox("was not run");
    Line().SendMessage(EM_REPLACESEL, true, "del \xE3.txt");
    PressKeys("Enter");
    // A command that failed stays in the line, where it can be corrected, whereas one that ran
    // leaves the bare prompt.
    EXPECT_EQ(Text(), "C:\\HERE>del \xE3.txt");
}

class HistoryDialog : public CmdLine {
protected:
    /// Answers the commands that the dialog has run.
    static std::vector<std::string> Use(const std::function<void(Window list)>& user)
    {
        // The record is cleared first, so that what is returned was run from the dialog alone.
        Pane().builtIns.clear();
        ExpectDialog("Command History", [&](Window dialog) { user(dialog.Item(IDC_HISTORY_LIST)); });
        Run(ID_CMDLINE_HISTORY);
        return Pane().builtIns;
    }
};

TEST_F(HistoryDialog, RunsAllOfTheChosenEntry)
{
    EXPECT_THAT(Use([](Window) { PressKeys("Enter"); }), IsEmpty());
    EXPECT_THAT(Pane().keys, IsEmpty());

    const std::string longOne = "cd " + std::string(600, 'x');
    PressKeys("Ctrl+Tab");
    Line().SendMessage(EM_REPLACESEL, true, longOne.c_str());
    PressKeys("Enter");
    Enter("cd two");
    EXPECT_THAT(Use([](Window) { PressKeys("Up Esc"); }), IsEmpty());
    EXPECT_THAT(Use([](Window) { PressKeys("Up Enter"); }), ElementsAre(longOne));
    // An entry that is run moves to the end of the list. The long command has just been run, so cd
    // two is now in the first row, which this click hits.
    EXPECT_THAT(Use([](Window list) { DoubleClickAt(list, {20, 6}); }), ElementsAre("cd two"));
    EXPECT_THAT(Use([](Window) { PressKeys("Up F4 End Y Enter"); }), ElementsAre(longOne + "y"));
}

TEST_F(HistoryDialog, F4EditsACopy)
{
    Enter("cd one");
    Enter("cd two");
    EXPECT_THAT(Use([](Window list) {
                    PressKeys("Up F4 End S");
                    // F4 puts a copy of the chosen entry at the end and edits that. While the
                    // field is open, the list still shows the text without the s.
                    EXPECT_THAT(list.Items(), ElementsAre("cd one", "cd two", "cd one"));
                    ClickAt(Window(GetParent(list)).Item(IDOK), {5, 5});
                }),
                ElementsAre("cd ones"));
    // The first Esc only gives up the editing and leaves the dialog open, so Enter runs the entry
    // without the x.
    EXPECT_THAT(Use([](Window) { PressKeys("F4 End X Esc Enter"); }), ElementsAre("cd ones"));
}

} // namespace
