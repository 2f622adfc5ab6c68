/*
 * Checks the frame of the program: its menus, the command line with its history, and the window's
 * place across several runs. Every run has to end before its results can be checked or the next
 * one started, either through QuitByKey or with an answer arranged for the closing question.
 */
#include "framework/RegKey.h"
#include "resources/Commands.h"
#include "resources/ProgramIds.h"
#include "support/Dialogs.h"
#include "support/Files.h"
#include "support/Input.h"
#include "support/Program.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

namespace {

void QuitByKey(const Program& yk)
{
    ExpectMessageBox("", IDYES);
    yk.MainWindow();
    PressKeys("F10");
    EXPECT_EQ(yk.WaitForExit(), 0u);
}

// Looks for names that carry the process id, such as yk52_*.bat for process 52, so files of other
// runs do not count. GetTempPath ends its result with a backslash, and UniqueFind owns the search
// handle.
bool HasBatchFiles(const Program& yk)
{
    char folder[MAX_PATH];
    GetTempPath(sizeof folder, folder);
    WIN32_FIND_DATA found;
    return static_cast<bool>(UniqueFind(FindFirstFile(FormatText("%syk%u_*.bat", folder, yk.Id()), &found)));
}

TEST(Host, F9OpensTheMenusThatLeadToTheAboutBox)
{
    const Program yk("yk.exe");
    yk.MainWindow();
    PressKeys("F9 H A");
    const Window about = WaitForWindow("About Yarrek Kovist");
    PressKeys("Esc");
    EXPECT_SOON(!about.Exists());
    QuitByKey(yk);
}

TEST(Host, RunsATypedCommandAndAgainFromTheHistory)
{
    const Program yk("yk.exe");
    const Window main = yk.MainWindow();
    const std::string command = "md \"" + TestPath("made") + "\"";
    PressKeys("Ctrl+Tab");
    // With the @ it is the interpreter's, not the panel's.
    TypeText("@" + command);
    PressKeys("Enter");
    ASSERT_SOON(TestPathExists("made"));
    // The panes read the folder again once the command has ended, and may be looking into it just then.
    ASSERT_SOON(RemoveDirectory(TestPath("made").c_str()));
    // A single window left means that the console has closed. As the folder was removed above, its
    // return below can only come from the second run.
    ASSERT_SOON(OpenWindows().size() == 1);

    // No keys from here on: without a window manager, nobody gets the focus back from a console.
    main.Command(ID_COMMANDS_HISTORY);
    const Window history = WaitForWindow("Command History");
    EXPECT_THAT(history.Item(IDC_HISTORY_LIST).Items(), testing::ElementsAre("@" + command));
    history.Item(IDOK).Click();
    EXPECT_SOON(TestPathExists("made"));
    ASSERT_SOON(OpenWindows().size() == 1);

    // The batch files stay while the program runs and must be gone once it has quit.
    EXPECT_TRUE(HasBatchFiles(yk));
    ExpectMessageBox("", IDYES);
    yk.Quit();
    EXPECT_FALSE(HasBatchFiles(yk));
}

TEST(Host, StartsAgainWhereAndAsItWasLeft)
{
    // The edges of the window, which make it 700 wide and 500 high; MoveWindow takes these sizes,
    // not the right and bottom edges.
    constexpr RECT kPlace = {40, 50, 740, 550};
    const auto isInPlace = [&](Window window) {
        const RECT rect = window.Rect();
        return EqualRect(&rect, &kPlace);
    };
    {
        // Each block ends the life of its Program before the next is started.
        const Program yk("yk.exe");
        MoveWindow(yk.MainWindow(), kPlace.left, kPlace.top, kPlace.right - kPlace.left, kPlace.bottom - kPlace.top,
                   TRUE);
        QuitByKey(yk);
    }
    EXPECT_TRUE(CRegKey::Open(HKEY_CURRENT_USER, "Software\\Ostrevan\\Yarrek Kovist\\yk\\settings\\windows"));
    {
        const Program yk("yk.exe");
        EXPECT_TRUE(isInPlace(yk.MainWindow()));
        PressKeys("Alt+Enter");
        EXPECT_SOON(IsZoomed(yk.MainWindow()));
        QuitByKey(yk);
    }
    {
        const Program yk("yk.exe");
        const Window main = yk.MainWindow();
        EXPECT_TRUE(IsZoomed(main));
        // The window was left maximized, yet its normal place must have been kept as well, to be
        // restored here.
        PressKeys("Alt+Enter");
        EXPECT_SOON(isInPlace(main));
        // Left minimized, the program must still come back at its normal place. It is closed by a
        // message here, as F10 would need the focus.
        main.Send(WM_SYSCOMMAND, SC_MINIMIZE);
        ExpectMessageBox("", IDYES);
        main.Close();
        yk.WaitForExit();
    }
    const Program yk("yk.exe");
    EXPECT_TRUE(isInPlace(yk.MainWindow()));
}

} // namespace
