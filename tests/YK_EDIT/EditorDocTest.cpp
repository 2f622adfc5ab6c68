/*
 * Drives the editor through its main window: the tests put a file into the test folder, open it,
 * type or send commands, and then look at the view, the document and the bytes on disk. Answers to
 * message boxes and dialogs are registered before the command that raises them. A zero near the
 * start of a file brings up the hex view instead of the text view, which is how several tests
 * choose between the two.
 */
#include "support/EditorTest.h"

#include "framework/File.h"
#include "framework/ScrollView.h"
#include "support/Linux.h"

#include <dlgs.h>

using EditorDoc = EditorTest;

TEST_F(EditorDoc, AZeroByteInTheFirst4096MakesTheFileBinary)
{
    Open(WriteTestFile("empty.txt"));
    ASSERT_TRUE(IsEditorOpen());
    EXPECT_TRUE(ShowsText());

    // The zero is the 4096th byte here, the last that counts. In late.txt it is the 4097th, so
    // that file opens as text, with a warning, and cannot be saved.
    ASSERT_TRUE(Document().OnOpenDocument(WriteTestFile("early.bin", std::string(4095, 'x') + '\0')));
    EXPECT_FALSE(ShowsText());
    EXPECT_TRUE(View().HasFocus());
    EXPECT_FALSE(Offers(ID_FILE_PRINT));

    ExpectMessageBox("zero bytes");
    ASSERT_TRUE(Document().OnOpenDocument(WriteTestFile("late.txt", std::string(4096, 'x') + '\0')));
    EXPECT_TRUE(ShowsText());
    EXPECT_FALSE(Offers(ID_FILE_SAVE));
    EXPECT_FALSE(Offers(ID_FILE_SAVE_AS));
}

TEST_F(EditorDoc, AFileThatIsLockedOrTooLargeLeavesTheTextAsItIs)
{
    Open(WriteTestFile("a.txt", "text"));
    // This handle shares nothing, so a second open of the file fails for as long as it lives.
    const CFile locked(WriteTestFile("locked.txt", "other"), CFile::Mode::Read, CFile::Share::None);
    // The file is sparse: it is 4 GiB long but takes up next to no disk space.
    Linux("truncate --size 4G huge.bin");
    for (const char* name : {"locked.txt", "huge.bin"}) {
        ExpectMessageBox(name);
        EXPECT_FALSE(Document().OnOpenDocument(TestPath(name)));
    }
    // The save must still go to a.txt and hold its old text, which shows that neither failed open
    // changed the path or the contents.
    Type("my ");
    Main().SendCommand(ID_FILE_SAVE);
    EXPECT_EQ(ReadTestFile("a.txt"), "my text");
}

TEST_F(EditorDoc, OnlyASaveThatSucceededClearsTheModifiedFlag)
{
    Open(WriteTestFile("a.txt", "text"));
    EXPECT_FALSE(Document().IsModified());
    Type("my ");
    {
        // The handle lets others read but not write. The save that the Yes starts therefore fails,
        // and the close must be given up with it.
        const CFile reader(TestPath("a.txt"), CFile::Mode::Read, CFile::Share::Read);
        ExpectMessageBox("Save the changes", IDYES);
        ExpectMessageBox("a.txt");
        Main().SendCommand(ID_FILE_CLOSE);
        PumpMessages();
    }
    ASSERT_TRUE(IsEditorOpen());
    EXPECT_TRUE(Document().IsModified());
    EXPECT_EQ(ReadTestFile("a.txt"), "text");

    Main().SendCommand(ID_FILE_SAVE);
    EXPECT_FALSE(Document().IsModified());
    EXPECT_EQ(ReadTestFile("a.txt"), "my text");
}

TEST_F(EditorDoc, NewAfterAReadOnlyViewIsWritableAndUntitled)
{
    Open(WriteTestFile("a.txt", "text"), ID_FILES_VIEW_IN_EDITOR);
    Type("no");
    EXPECT_EQ(View().GetWindowText(), "text");
    EXPECT_FALSE(Offers(ID_EDIT_REPLACE));

    Main().SendCommand(ID_FILE_NEW);
    Type("yes");
    EXPECT_EQ(View().GetWindowText(), "yes");
    EXPECT_EQ(Document().GetPathName(), "");
    EXPECT_EQ(Document().GetTitle(), "Untitled");
}

TEST_F(EditorDoc, TheHexViewChangesTheFileOnlyOnSave)
{
    const std::string original = '\0' + RandomBytes(1'000'000);
    Open(WriteTestFile("a.bin", original), ID_FILES_VIEW_IN_EDITOR);
    Type("xyz");
    EXPECT_FALSE(Document().IsModified());
    // A hex digit is a change, unlike the letters before it: 4 turns the first byte from 00 into
    // 40.
    Type("4");
    ExpectMessageBox("Save the changes", IDNO);
    Main().SendCommand(ID_FILE_CLOSE);
    ASSERT_SOON(!IsEditorOpen());
    EXPECT_TRUE(ReadTestFile("a.bin") == original);

    Open(TestPath("a.bin"));
    // The two digits make the first byte 41, which is 'A'. All other bytes must reach b.bin as
    // they were.
    Type("41");
    ASSERT_TRUE(Document().DoSave(TestPath("b.bin")));
    EXPECT_FALSE(Document().IsModified());
    EXPECT_TRUE(ReadTestFile("a.bin") == original);
    EXPECT_TRUE(ReadTestFile("b.bin") == 'A' + original.substr(1));
}

TEST_F(EditorDoc, TheEndOfALargeFileCanBeScrolledTo)
{
    Linux("truncate --size 20000001 large.bin");
    Open(TestPath("large.bin"));
    const auto& view = dynamic_cast<CScrollView&>(View());
    for (int toggles = 0; toggles < 2; ++toggles) {
        view.SendMessage(WM_VSCROLL, SB_BOTTOM);
        // At 16 bytes to a line the file has 1,250,001 lines, and at 8 it has 2,500,001. In both
        // layouts the last line must end at the lower edge of the window.
        EXPECT_GT(view.GetScrollPosition().y, 10'000'000);
        EXPECT_EQ(view.GetScrollPosition().y + view.GetClientRect().Height(), view.GetTotalSize().cy);
        Main().SendCommand(ID_EDITOR_BYTES_PER_LINE);
    }
}

TEST_F(EditorDoc, ANarrowHexViewStartsWithItsOffsetsInSight)
{
    Main().MoveWindow(CRect(0, 0, 400, 400));
    Open(WriteTestFile("a.bin", std::string(100, '\0')));
    const auto& view = dynamic_cast<CScrollView&>(View());
    // The lines must be wider than the window, or the scroll position would be 0 in any case.
    ASSERT_GT(view.GetTotalSize().cx, view.GetClientRect().Width());
    EXPECT_EQ(view.GetScrollPosition().x, 0);
}

TEST_F(EditorDoc, AChosenFontIsStoredAndIsNoChangeToTheText)
{
    Open(WriteTestFile("a.txt", "text"));
    ExpectDialog("Font", [](Window dialog) { dialog.Item(IDCANCEL).Click(); });
    Main().SendCommand(ID_EDITOR_FONT);

    ExpectDialog("Font", [](Window dialog) {
        dialog.Item(cmb2).Select("Bold");
        dialog.Item(cmb3).Select("14");
        dialog.Item(IDOK).Click();
    });
    Main().SendCommand(ID_EDITOR_FONT);
    CHARFORMAT shown{.cbSize = sizeof shown};
    View().SendMessage(EM_GETCHARFORMAT, SCF_SELECTION, &shown);
    // 14 points are 280 twips. The text and the stored setting must agree, and the face stays
    // because only the style and the size were chosen.
    for (const CHARFORMAT& format : {shown, AfxGetRegistry()->fonts.editor}) {
        EXPECT_EQ(format.yHeight, 280);
        EXPECT_TRUE(format.dwEffects & CFE_BOLD);
        EXPECT_STREQ(format.szFaceName, "Courier New");
    }
    EXPECT_FALSE(Document().IsModified());
}

TEST_F(EditorDoc, KeysTypedWhileALargeTextIsReplacedGoIntoTheNewText)
{
    std::string large;
    for (int line = 1; large.size() < 2'000'000; ++line)
        large += FormatText("%6d The quick brown fox jumps over the lazy dog\r\n", line).View();
    Open(WriteTestFile("large.txt", large));
    View().SetFocus();
    // The keys wait in the queue while the command that comes before them is handled.
    PressKeys("Ctrl+N n e w");
    EXPECT_EQ(View().GetWindowText(), "new");
    CHARFORMAT shown{.cbSize = sizeof shown};
    View().SendMessage(EM_GETCHARFORMAT, SCF_DEFAULT, &shown);
    EXPECT_EQ(shown.yHeight, AfxGetRegistry()->fonts.editor.yHeight);
    EXPECT_STREQ(shown.szFaceName, AfxGetRegistry()->fonts.editor.szFaceName);
}
