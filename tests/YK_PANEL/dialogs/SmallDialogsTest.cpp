/*
 * Drives the small dialogs of the panels: choosing a drive, selecting a group, making a directory,
 * labelling and formatting a disk, and the system information. Most tests announce a dialog with
 * the steps of a user, run the menu command that opens it, and then look at the panels or the
 * files. The label and format dialogs are also built directly, for drives that the menu command
 * would not offer here. Message boxes are announced in the same way, before the command that leads
 * to them.
 */
#include "support/PanelsTest.h"

#include "dialogs/ChangeDriveDlg.h"
#include "dialogs/DriveChoiceDlg.h"
#include "dialogs/VolumeLabelDlg.h"
#include "resources/PanelDialogIds.h"
#include "support/Linux.h"

namespace {

class SmallDialogs : public PanelsTest {
protected:
    // The files are written before the base class sets up, and the tests count on the panels
    // listing them without a refresh.
    void SetUp() override
    {
        WriteTestFile("a.txt");
        WriteTestFile("b.txt");
        WriteTestFile("c.doc");
        PanelsTest::SetUp();
    }

    static void Enter(const char* title, int field, const std::string& text)
    {
        // The text is captured by value because the handler runs after this method has returned,
        // when a reference to the caller's string could be dangling.
        ExpectDialog(title, [field, text](Window dialog) {
            dialog.Item(field).SetText(text);
            dialog.Item(IDOK).Click();
        });
    }

    static void MakeDirectory(const std::string& name)
    {
        Enter("Make Directory", IDC_NEW_DIRECTORY, name);
        Run(ID_FILES_MAKE_DIRECTORY);
    }
};

TEST(DriveButtons, GetNarrowerAsTheyGetMore)
{
    // The columns are drives, button width, gap and total width. The counts lie on both sides of
    // each change: 3 and 4, 9 and 10, 19 and 20. Three buttons take 3 x 60 + 2 x 10 = 200 of the
    // 220, so the total includes some room besides buttons and gaps.
    const int cases[][4] = {{3, 60, 10, 220}, {4, 50, 4, 224},  {9, 50, 4, 494},
                            {10, 30, 3, 339}, {19, 30, 3, 636}, {20, 20, 1, 427}};
    for (const auto& [drives, width, gap, total] : cases) {
        const DriveButtonRow row = DriveButtonRow::For(drives);
        EXPECT_EQ(std::tie(row.buttonWidth, row.gap, row.totalWidth), std::tie(width, gap, total)) << drives;
    }
}

TEST_F(SmallDialogs, TheDriveChooserStartsOnThePanesDriveAndTakesALetter)
{
    ExpectDialog("Right Drive", [](Window dialog) {
        EXPECT_TRUE(dialog.Item("C").HasFocus());
        EXPECT_NE(dialog.Item(IDC_DRIVE_NAME).Text().find("C:"), std::string::npos);
        // Y: is the next button after C:, so the row has no place for the letters between them.
        PressKeys("Right");
        EXPECT_NE(dialog.Item(IDC_DRIVE_NAME).Text().find("Y:"), std::string::npos);
        PressKeys("Enter");
    });
    Run(ID_RIGHT_DRIVE);
    EXPECT_TRUE(Path(kRightColumn).starts_with("Y:\\"));

    ExpectDialog("Left Drive", [](Window) { PressKeys("Esc"); });
    Run(ID_LEFT_DRIVE);
    EXPECT_EQ(Path(), TestFolder());
    // The letter alone chooses the drive and closes the dialog; no Enter follows.
    ExpectDialog("Left Drive", [](Window) { PressKeys("Y"); });
    Run(ID_LEFT_DRIVE);
    EXPECT_TRUE(Path().starts_with("Y:\\"));
}

TEST_F(SmallDialogs, AGroupIsSelectedAndUnselectedByAPatternThatIsRemembered)
{
    // The pattern offered at first is accepted as it is and marks all three files.
    ExpectDialog("Select Group", [](Window dialog) { dialog.Item(IDOK).Click(); });
    Run(ID_PANEL_SELECT_GROUP);
    EXPECT_EQ(Marked(), (Names{"a.txt", "b.txt", "c.doc"}));

    Enter("Unselect Group", IDC_SELECT_PATTERN, "*.txt");
    Run(ID_PANEL_UNSELECT_GROUP);
    ExpectDialog("Unselect Group", [](Window dialog) {
        EXPECT_EQ(dialog.Item(IDC_SELECT_PATTERN).Text(), "*.txt");
        // Confirming an empty pattern unselects nothing, so c.doc is still marked afterwards.
        dialog.Item(IDC_SELECT_PATTERN).SetText("");
        dialog.Item(IDOK).Click();
    });
    Run(ID_PANEL_UNSELECT_GROUP);
    EXPECT_EQ(Marked(), Names{"c.doc"});
}

TEST_F(SmallDialogs, ANewDirectoryShowsInBothPanesWithTheCursorOnIt)
{
    // The blanks around the name are cut off and both levels are made at once. The cursor goes to
    // New, the one of the two that the pane lists.
    MakeDirectory("  New\\Sub ");
    EXPECT_EQ(ListTestFolder("New"), Names{"Sub\\"});
    EXPECT_EQ(Cursor(), "New");
    EXPECT_EQ(Listed(kRightColumn), Listed());

    // The name differs from New in case alone and still counts as taken.
    ExpectMessageBox("new exists already");
    MakeDirectory("new");

    // A file has the name. The first Retry fails again and brings the second box, whose handler
    // deletes the file while the box is open, so the third attempt succeeds.
    ExpectMessageBox("a.txt cannot be created", IDRETRY);
    ExpectMessageBox("a.txt cannot be created", IDRETRY, [] { DeleteFile(TestPath("a.txt").c_str()); });
    MakeDirectory("a.txt");
    ExpectMessageBox("b.txt cannot be created", IDCANCEL);
    MakeDirectory("b.txt");
    EXPECT_EQ(ListTestFolder(), (Names{"New\\", "New\\Sub\\", "a.txt\\", "b.txt", "c.doc"}));
}

TEST_F(SmallDialogs, NoDirectoryIsOfferedInsideAnArchive)
{
    Linux("zip -q pack.zip a.txt");
    Show(kLeftColumn, "pack.zip");
    ASSERT_EQ(Listed(), (Names{"..", "a.txt"}));
    // No dialog is announced for this command, and the listing must stay as it was.
    Run(ID_FILES_MAKE_DIRECTORY);
    EXPECT_EQ(Listed(), (Names{"..", "a.txt"}));
}

TEST_F(SmallDialogs, OnlyAnEditedLabelIsWrittenAndAFailureIsTold)
{
    // Where Wine writes the label of a drive that is a folder. It does not read it back while it runs.
    const char* const stored = "C:\\.windows-label";
    WriteTestFile(stored, "A label of some length\n");
    // The stored label is longer than the 11 characters that the dialog takes, so writing it back
    // unedited would show in the file.
    ExpectDialog("Volume Label", [](Window dialog) { dialog.Item(IDOK).Click(); });
    Run(ID_DISK_LABEL);
    EXPECT_EQ(ReadTestFile(stored), "A label of some length\n");

    // Twelve characters are typed and eleven arrive.
    ExpectDialog("Volume Label", [](Window) { TypeText("123456789012"), PressKeys("Enter"); });
    Run(ID_DISK_LABEL);
    EXPECT_EQ(ReadTestFile(stored), "12345678901\n");

    ExpectMessageBox("The label of Q:\\ could not be changed");
    ExpectDialog("Volume Label", [](Window dialog) {
        dialog.Item(IDC_VOLUME_LABEL).SetText("NEW");
        dialog.Item(IDOK).Click();
        // The failed OK leaves the dialog open, so it needs Cancel to end, and that is what
        // DoModal returns.
        dialog.Item(IDCANCEL).Click();
    });
    EXPECT_EQ(CVolumeLabelDlg("Q:\\").DoModal(), IDCANCEL);
}

TEST_F(SmallDialogs, TheDriveToFormatIsChosenAmongTheRemovableOnes)
{
    ExpectMessageBox("no diskette drive");
    Run(ID_DISK_FORMAT);

    ExpectDialog("Format", [](Window dialog) {
        EXPECT_EQ(dialog.Item(IDC_DRIVE_CHOICE).Items(), (Names{"A", "F"}));
        PressKeys("Down Enter");
    });
    // Takes root paths and lists their letters as capitals. Down moves from A to F, which
    // GetLetter then returns.
    CDriveChoiceDlg choice({"a:\\", "F:\\"});
    EXPECT_EQ(choice.DoModal(), IDOK);
    EXPECT_EQ(choice.GetLetter(), 'F');
}

TEST_F(SmallDialogs, TheSystemInformationNamesTheDriversThatItFinds)
{
    const char* const key = "System\\CurrentControlSet\\Services\\Class\\Mouse\\0000";
    CRegKey::Create(HKEY_LOCAL_MACHINE, key).WriteString("DriverDesc", "Serial mouse");
    ExpectDialog("System Information", [](Window dialog) {
        EXPECT_EQ(dialog.Item(IDC_SYSTEM_MOUSE).Text(), "Serial mouse");
        EXPECT_EQ(dialog.Item(IDC_SYSTEM_MODEM).Text(), "Not known");
        // A field with nothing to report must say so, as the modem does with "Not known", and may
        // not stay blank.
        for (const Window& field : dialog.Descendants("Static"))
            EXPECT_NE(field.Text(), "") << field.Id();
        PressKeys("Esc");
    });
    Run(ID_COMMANDS_SYSTEM_INFO);
    // The registry outlives the test, so the made-up mouse is removed again.
    CRegKey::DeleteTree(HKEY_LOCAL_MACHINE, key);
}

} // namespace
