/*
 * Edits files in the real program by keys and compares what is on disk or on the screen
 * afterwards. Each test writes its files before it starts yk.exe, so that they are in the panel
 * when EditLastFile opens the last one. The window returned is the pane around the text, which
 * stays the same when another file is loaded into it.
 */
#include "framework/StandardIds.h"
#include "resources/Commands.h"
#include "support/Dialogs.h"
#include "support/Files.h"
#include "support/Input.h"
#include "support/Program.h"
#include "support/Screenshot.h"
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
    // The focus may be nowhere for a moment while the windows change, hence the first condition. A
    // hidden panel shows that the editor has taken its place.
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
    // Tab goes into the text as a character. After Ctrl+S nothing is left to save, so Esc closes
    // the editor without a question.
    PressKeys("Tab Ctrl+S Esc");
    EXPECT_SOON(!editor.Exists());
    EXPECT_EQ(ReadTestFile("notes.txt"), "zero\tone\ntwo\n");
}

TEST(Editor, LeavingTheHexViewOffersToSave)
{
    // The s suffix keeps the whole length; as a plain C string the data would end at its first
    // byte, a zero.
    WriteTestFile("data.bin", "\0\1\2"s);
    const Program yk("yk.exe");
    const Window editor = EditLastFile(yk);
    // Right steps over the first byte, Insert turns on inserting, and the two digits make one
    // byte: 00 01 02 becomes 00 FF 01 02.
    PressKeys("Right Insert F F");
    ExpectMessageBox("Save the changes", IDYES);
    PressKeys("Esc");
    EXPECT_SOON(!editor.Exists());
    EXPECT_EQ(ReadTestFile("data.bin"), "\0\xFF\1\2"s);
}

TEST(Editor, TheFileDialogsLeaveTheCaptionAndTheTextInSight)
{
    WriteTestFile("another.txt", "another text\n");
    WriteTestFile("notes.txt", "one line of text\ntwo\n");
    const Program yk("yk.exe");
    const Window frame = EditLastFile(yk);
    // The view's window changes when a file is loaded.
    const auto editor = [&] { return frame.Item(AFX_IDW_PANE_FIRST); };
    const RECT caption = frame.Item(ID_VIEW_TITLE_BAR).Rect();
    const RECT view = editor().Rect();
    // The name in the caption and the start of the first two lines.
    const RECT mustShow{caption.left, caption.top, view.left + 300, view.top + 32};

    for (const auto& [keys, title] : {std::pair{"Ctrl+Shift+S", "Save As"}, {"Ctrl+O", "Open"}}) {
        PressKeys(keys);
        const Window dialog = WaitForWindow(title);
        RECT covered;
        const RECT shown = dialog.Rect();
        // IntersectRect gives zero when the rectangles have no point in common.
        EXPECT_FALSE(IntersectRect(&covered, &shown, &mustShow)) << title;
        EXPECT_EQ(frame.Text(), "notes.txt");
        EXPECT_THAT(editor().Text(), testing::HasSubstr("one line of text"));
        Screenshot("editor-"s + title, yk.MainWindow());
        PressKeys("Esc");
        EXPECT_SOON(!dialog.Exists());
        EXPECT_THAT(editor().Text(), testing::HasSubstr("one line of text"));
    }

    PressKeys("Ctrl+O");
    const Window open = WaitForWindow("Open");
    TypeText("another.txt");
    PressKeys("Enter");
    EXPECT_SOON(!open.Exists());
    EXPECT_SOON(frame.Text() == "another.txt");
    EXPECT_THAT(editor().Text(), testing::HasSubstr("another text"));
}

} // namespace
