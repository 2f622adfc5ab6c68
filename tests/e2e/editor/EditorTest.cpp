#include "support/Dialogs.h"
#include "support/Files.h"
#include "support/Input.h"
#include "support/Program.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

using namespace std::string_literals;

namespace {

/// Presses F4 on the last file of the panel and waits for the editor's pane.
Window EditLastFile(const Program& yk)
{
    yk.MainWindow();
    EXPECT_SOON(FocusedWindow().ClassName() == "ListBox");
    const Window panel = FocusedWindow();
    PressKeys("End F4");
    EXPECT_SOON(FocusedWindow() && FocusedWindow() != panel && !panel.IsVisible());
    // Not the view, whose window is replaced when it loads the file.
    return GetParent(FocusedWindow());
}

TEST(Editor, F4TypeAndSaveChangeAText)
{
    WriteTestFile("notes.txt", "one\ntwo\n");
    const Program yk("yk.exe");
    const Window editor = EditLastFile(yk);
    TypeText("zero");
    PressKeys("Tab Ctrl+S Esc");
    EXPECT_SOON(!editor.Exists());
    EXPECT_EQ(ReadTestFile("notes.txt"), "zero\tone\ntwo\n");
}

TEST(Editor, LeavingTheHexViewOffersToSave)
{
    WriteTestFile("data.bin", "\0\1\2"s);
    const Program yk("yk.exe");
    const Window editor = EditLastFile(yk);
    PressKeys("Right Insert F F");
    ExpectMessageBox("Save the changes", IDYES);
    PressKeys("Esc");
    EXPECT_SOON(!editor.Exists());
    EXPECT_EQ(ReadTestFile("data.bin"), "\0\xFF\1\2"s);
}

} // namespace
