/*
 * Opens the guide from the panel, from a modal dialog and from the editor, and checks its topic,
 * the return of the focus and the end of the program. In both tests the guide is still open when
 * the main window is closed, and the exit code must be 0 all the same.
 */
#include "resources/GuideIds.h"
#include "support/Dialogs.h"
#include "support/Files.h"
#include "support/Input.h"
#include "support/Program.h"
#include "support/Wait.h"

namespace {

TEST(Guide, OpensByF1AndServesAModalDialogAtItsTopic)
{
    const Program yk("yk.exe");
    const Window main = yk.MainWindow();
    PressKeys("F1");
    const Window guide = WaitForWindow("Guide");
    const auto shows = [&](std::string_view title) {
        return guide.Item(IDC_GUIDE_TEXT).Text().starts_with(title) && guide.Item(IDC_GUIDE_SECTIONS).HasFocus();
    };
    ASSERT_SOON(shows("Yarrek Kovist"));
    PressKeys("Esc");
    ASSERT_SOON(!guide.IsVisible() && IsChild(main, FocusedWindow()));

    PressKeys("F7");
    const Window dialog = WaitForWindow("Make Directory");
    PressKeys("F1");
    ASSERT_SOON(shows("Make directory"));
    // Moving in the list of sections changes the text: "Attributes" comes right after "Make
    // directory".
    PressKeys("Down");
    ASSERT_SOON(shows("Attributes"));
    // Tab leaves the list first, so that Esc has to work from another control too.
    PressKeys("Tab Esc");
    ASSERT_SOON(!guide.IsVisible() && IsChild(dialog, FocusedWindow()));

    // An open guide does not keep the program alive.
    dialog.Item("Help").Click();
    ASSERT_SOON(shows("Make directory"));
    dialog.Close();
    // A modal dialog disables its owner, which can only be closed once it is enabled again.
    ASSERT_SOON(main.IsEnabled());
    ExpectMessageBox("", IDYES);
    main.Close();
    EXPECT_EQ(yk.WaitForExit(), 0u);
}

// Wine's rich edit control, in the guide's thread, sends a message to the thread that owns the clipboard.
TEST(Guide, OpensAfterACopyInTheEditor)
{
    WriteTestFile("a.txt", "text");
    const Program yk("yk.exe");
    const Window main = yk.MainWindow();
    PressKeys("End F4");
    ASSERT_SOON(FocusedWindow().ClassName() == "RICHEDIT");
    PressKeys("Ctrl+a Ctrl+c F1");
    // The two windows are the main window and the guide; a message box would make a third.
    ASSERT_SOON(FindWindow(nullptr, "Yarrek Kovist Guide") && OpenWindows().size() == 2);
    ExpectMessageBox("", IDYES);
    main.Close();
    EXPECT_EQ(yk.WaitForExit(), 0u);
}

} // namespace
