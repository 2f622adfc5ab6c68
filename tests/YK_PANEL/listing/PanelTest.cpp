/*
 * Runs two real panels in their frames and checks what the user would see after commands, keys and
 * typed lines. Run, Type and PressKeys carry out an action, and Listed, Cursor, Marked and Path
 * read the result back. Where an action opens a dialog or message box, the answer is registered
 * first, since the action does not return while the box is open. Each test starts with the files
 * of SetUp, whose sizes differ so that sorting by size and by name give different orders.
 */
#include "support/PanelsTest.h"

#include "framework/Path.h"
#include "listing/PanelDoc.h"
#include "obj/ObjectManager.h"
#include "resources/ObjectIds.h"
#include "support/LinkLoop.h"
#include "support/Linux.h"
#include "support/Screenshot.h"

namespace {

class Panel : public PanelsTest {
protected:
    void SetUp() override
    {
        // The directory "sub" comes into being along with its file.
        WriteTestFile("sub\\inner.txt");
        WriteTestFile("a.txt", "333");
        WriteTestFile("b.txt", "1");
        WriteTestFile("c.txt", "22");
        PanelsTest::SetUp();
    }

    // Runs a line as if typed at the command line and handles the messages it leaves behind, so
    // that the panels are up to date on return.
    static void Type(const char* command)
    {
        Main().GetCmdLine()->SetCommand(command, false);
        Main().GetCmdLine()->DoDosCommand();
        PumpMessages();
    }

    static void Mark(const char* masks, int column = kLeftColumn)
    {
        List(column).SelectByWildcard(masks, MarkMode::Mark);
    }
};

TEST_F(Panel, SortsOnItsOwnAndKeepsTheCursorAndTheMarks)
{
    Show(kLeftColumn, "", "b.txt");
    Mark("c.*");
    // The panel is already sorted by name, so choosing the name again turns the direction.
    Run(ID_PANEL_SORT_NAME);
    EXPECT_EQ(Listed(), (Names{"..", "sub", "c.txt", "b.txt", "a.txt"}));
    // A new key keeps the current direction, here descending: 3, 2 and 1 bytes.
    Run(ID_LEFT_SORT_SIZE);
    EXPECT_EQ(Listed(), (Names{"..", "sub", "a.txt", "c.txt", "b.txt"}));
    EXPECT_EQ(Cursor(), "b.txt");
    EXPECT_EQ(Marked(), Names{"c.txt"});

    // The right panel still has the default order, and the check marks in the menu are kept apart
    // too.
    Show(kRightColumn);
    EXPECT_EQ(Listed(kRightColumn), (Names{"..", "sub", "a.txt", "b.txt", "c.txt"}));
    EXPECT_EQ(Main().QueryCommand(ID_LEFT_SORT_SIZE).Checked(), true);
    EXPECT_EQ(Main().QueryCommand(ID_RIGHT_SORT_SIZE).Checked(), false);
}

TEST_F(Panel, ABriefPanelSortsByNameWhicheverTitleIsClicked)
{
    const auto clickTitle = [](int title) {
        RECT rect{};
        // The header fills in the rectangle, which is relative to the header itself and so fits
        // the click on its window.
        List().GetHeader().SendMessage(HDM_GETITEMRECT, title, reinterpret_cast<LPARAM>(&rect));
        ClickAt(List().GetHeader().GetSafeHwnd(), CRect(rect).CenterPoint());
        PumpMessages();
        return Listed();
    };
    const Names byName{"..", "sub", "a.txt", "b.txt", "c.txt"};
    const Names byNameDown{"..", "sub", "c.txt", "b.txt", "a.txt"};
    Show(kLeftColumn);
    // Titles 1 and 2 must exist for the clicks below.
    ASSERT_GE(List().GetHeader().GetItemCount(), 3);
    // The titles of a brief panel all stand for the name, so a second click on another title just
    // turns the direction back.
    EXPECT_EQ(clickTitle(1), byNameDown);
    EXPECT_EQ(clickTitle(2), byName);
    Screenshot("brief-header", Frame().GetSafeHwnd());

    Run(ID_LEFT_FULL);
    // In a full panel title 1 is the size, ascending as before: 1, 2 and 3 bytes.
    EXPECT_EQ(clickTitle(1), (Names{"..", "sub", "b.txt", "c.txt", "a.txt"}));
}

TEST_F(Panel, ARereadKeepsTheCursorOnItsNameOrElseInItsPlace)
{
    Show(kLeftColumn, "sub");
    // Going up puts the cursor on "sub" and End moves it away, so the reread must go by where the
    // cursor is now, not by the directory just left.
    Run(ID_PANEL_GO_UP);
    PressKeys("End");
    Mark("a.*");
    WriteTestFile("b2.txt");
    List().Refresh(false);
    EXPECT_EQ(Cursor(), "c.txt");
    EXPECT_EQ(Marked(), Names{});

    DeleteFile(TestPath("c.txt").c_str());
    // The cursor's file was in the last row. With that row gone, the cursor moves to the new last
    // one.
    List().Refresh(false);
    EXPECT_EQ(Cursor(), "b2.txt");
    // The name to look for is matched whatever its case.
    List().UpDateFocusList("A.TXT");
    List().Refresh(false);
    EXPECT_EQ(Cursor(), "a.txt");
    // Unlike Refresh, the command puts the cursor back to the top.
    Run(ID_PANEL_REREAD);
    EXPECT_EQ(Cursor(), "..");
}

TEST_F(Panel, ACancelledOperationDoesNotFetchTheCursorBackLater)
{
    Show(kLeftColumn, "", "a.txt");
    ExpectDialog("Delete", [](Window dialog) { dialog.Item(IDCANCEL).Click(); });
    Run(ID_FILES_DELETE);
    // The cancelled deletion had a.txt under the cursor. Sorting has to follow the cursor to c.txt
    // and not return to the file of the operation.
    List().SeekPrefix("c", false);
    Run(ID_PANEL_SORT_SIZE);
    EXPECT_EQ(Cursor(), "c.txt");
}

TEST_F(Panel, ADriveIsFoundAsItWasLeft)
{
    // The drive exists as long as this object does.
    const TestDrive drive('E');
    Type("e:");
    Type("md deep");
    Type("cd deep");
    Type("c:");
    EXPECT_EQ(Path(), TestFolder());
    Type("e:");
    EXPECT_EQ(Path(), "E:\\deep");

    Type("c:");
    // The remembered directory disappears while the panel is elsewhere, so going back ends at the
    // root of the drive.
    ASSERT_TRUE(RemoveDirectory("E:\\deep"));
    Type("e:");
    EXPECT_EQ(Path(), "E:\\");
}

TEST_F(Panel, TheSelectionPaneHasMarksAndAnOrderOfItsOwn)
{
    // Marked out of alphabetical order, so that the sorted and the unsorted list differ.
    Mark("c.*");
    Mark("a.*");
    Activate(kRightColumn);
    Run(ID_PANEL_SELECTION);
    EXPECT_EQ(Listed(kRightColumn), (Names{"a.txt", "c.txt"}));
    Run(ID_PANEL_UNSORTED);
    EXPECT_EQ(Listed(kRightColumn), (Names{"c.txt", "a.txt"}));
    // In the pane a.txt is in row 1. In the left panel rows 0 and 1 are ".." and "sub", which must
    // not be marked by row number.
    Mark("a.*", kRightColumn);
    EXPECT_EQ(Marked(kRightColumn), Names{"a.txt"});
    EXPECT_EQ(Marked(), (Names{"c.txt", "a.txt"}));
    EXPECT_FALSE(List().GetListing().IsMarked(0) || List().GetListing().IsMarked(1));

    Frame(kRightColumn).GetPanelView()->Update(true);
    EXPECT_EQ(Marked(kRightColumn), Names{});
}

TEST_F(Panel, TheFoundFilesDropWhatIsGoneAndLeaveTheStoredWidthsAlone)
{
    const ColumnWidths widths = {90, 91, 92, 93};
    // The result list holds full paths from different directories and is shown without a parent
    // entry.
    GetObjectManager()->GetResultArray() = {TestPath("sub\\inner.txt"), TestPath("a.txt")};
    Run(ID_LEFT_RESULTS);
    // Saved after the results are shown, so a later save by this pane would overwrite them.
    CPanelState(kLeftColumn).SaveWidths(widths);
    EXPECT_EQ(Listed(), (Names{"a.txt", "inner.txt"}));

    DeleteFile(TestPath("a.txt").c_str());
    Run(ID_LEFT_REREAD);
    EXPECT_EQ(Listed(), Names{"inner.txt"});
    // The pane has no directory of its own; the path is that of the file under the cursor. That is
    // not enough to start a typed operation.
    EXPECT_EQ(Path(), TestPath("sub"));
    EXPECT_FALSE(Frame().CanStartOperation(OperationSource::Typed));
    List().SaveSettings(true);
    EXPECT_EQ(CPanelState(kLeftColumn).LoadWidths(), widths);
    // The object manager outlives the panel, so the list is emptied for whatever comes next.
    GetObjectManager()->GetResultArray().clear();
}

TEST_F(Panel, AnotherKindOfPanelTakesOverThePlaceAndTheWidthEvenAfterASwap)
{
    Show(kLeftColumn, "sub", "inner.txt");
    // The columns of a brief panel share one width: setting item 1 also changes item 0, and 5 is
    // raised to the minimum.
    List().GetHeader().SetItemWidth(1, 5);
    EXPECT_EQ(List().GetHeader().GetItemWidth(0), CHeaderListBox::kMinColumnWidth);
    Run(ID_WINDOW_SWAP_PANELS);
    // The new kind of panel has to pick up directory, cursor and width from the side the panel was
    // swapped to.
    Run(ID_RIGHT_FULL);
    EXPECT_EQ(List(kRightColumn).GetKind(), PaneKind{ID_PANEL_FILEPANEL});
    EXPECT_EQ(Path(kRightColumn), TestPath("sub"));
    EXPECT_EQ(Cursor(kRightColumn), "inner.txt");
    EXPECT_EQ(List(kRightColumn).GetColumnWidth(kNameColumn), CHeaderListBox::kMinColumnWidth);
}

TEST_F(Panel, CarriesOutCdMdAndRdAndCreatesNothingForAMistypedPath)
{
    // Compared again after the failed commands, to show that not even the first part of a path was
    // created.
    const Names before = ListTestFolder();
    Type("cd nowhere\\at all");
    Type(("cd " + TestPath("nowhere\\deeper")).c_str());
    Type("cd a.txt");
    EXPECT_EQ(Path(), TestFolder());
    EXPECT_EQ(ListTestFolder(), before);

    Type("md \"new one\"");
    EXPECT_THAT(Listed(), testing::Contains("new one"));
    // The rest of the line is one name, so a blank needs no quotes after cd or rd. The commands
    // also work without a blank before ".." or "\\".
    Type("CD new one");
    EXPECT_EQ(Path(), TestPath("new one"));
    Type("cd..");
    Type("rd new one");
    EXPECT_EQ(ListTestFolder(), before);
    Type("cd\\");
    EXPECT_EQ(Path(), "C:\\");
}

TEST_F(Panel, OnlyTheActivePanelSetsTheCurrentDirectory)
{
    // E: is the directory "sub" under another name.
    const TestDrive drive('E', "sub");
    List(kRightColumn).GoToItem("E:", "");
    EXPECT_EQ(Path(kRightColumn), "E:\\");
    Show(kRightColumn, "sub");
    // The right panel changed its directory while inactive, so the process stays in the left
    // one's. Switching panels moves the current directory and the prompt.
    EXPECT_EQ(CurrentDirectory(), TestFolder());
    Run(ID_WINDOW_OTHER_PANE);
    EXPECT_EQ(CurrentDirectory(), TestPath("sub"));
    EXPECT_EQ(Main().GetCmdLine()->GetDosPath(), TestPath("sub>"));
}

TEST_F(Panel, TheLetterGivenForALostDriveDoesNotRenameTheOtherPanelsPath)
{
    {
        const TestDrive drive('E');
        // The drive goes at the end of this block, while the right panel still shows a path on it.
        List(kRightColumn).GoToItem("E:\\sub", "");
    }
    ExpectDialog("", [](Window alert) {
        alert.Item(IDC_DRIVE_LETTER).SetText("C");
        alert.Item(IDOK).Click();
    });
    // Asks for another letter because E: is gone. The answer C applies to this panel alone.
    dynamic_cast<CYkPanelView&>(*Frame().GetPanelView()).ChangeDrive('E');
    EXPECT_EQ(Path(), "C:\\");
    EXPECT_EQ(Path(kRightColumn), "E:\\sub");
}

TEST_F(Panel, ARereadTellsOfADriveThatHasGone)
{
    {
        const TestDrive drive('E');
        Type("e:");
        Type("md deep");
        Type("cd deep");
    }
    ExpectDialog("Drive Not Ready", [](Window dialog) { dialog.Item(IDCANCEL).Click(); });
    Run(ID_PANEL_REREAD);
}

TEST_F(Panel, EntersAnArchiveUnlessTheOtherPanelIsInIt)
{
    // The second archive's name begins with the whole name of the first, which a plain comparison
    // of path beginnings would take for being inside it.
    Linux("zip -qr p.zip sub; cp p.zip p.zip.zip");
    Show(kRightColumn, "p.zip\\sub");
    Show(kLeftColumn, "", "p.zip");
    PressKeys("Enter");
    EXPECT_EQ(Path(), TestFolder());

    Show(kRightColumn, "p.zip.zip");
    // Enter opens the archive on "..", Down goes to the directory, Enter opens it and Down reaches
    // inner.txt.
    PressKeys("Enter Down Enter Down");
    EXPECT_EQ(Path(), TestPath("p.zip\\SUB"));
    // An entry inside an archive is not a file on the disk, so there is no path to hand out.
    EXPECT_EQ(Frame().GetActiveDiskFile(), "");
    PressKeys("Ctrl+PageUp Ctrl+PageUp");
    EXPECT_EQ(Cursor(), "p.zip");
}

TEST_F(Panel, SaysWhyAnArchiveOrADiskImageCannotBeReadWhenItIsEnteredOrExtracted)
{
    // The zip's end record has a bad signature, and the FAT16 image claims 65,535 root entries.
    Linux("zip -q p.zip a.txt; sed 's/PK\\x05\\x06/PK\\x05\\x07/' p.zip >bad.zip;"
          "mkfs.fat -C -F 32 big.img 40000 >/dev/null; mkfs.fat -C -F 16 roots.img 16384 >/dev/null;"
          "seq 30000 | mcopy -i roots.img - ::NUMS.TXT;"
          "printf '\\xff\\xff' | dd of=roots.img bs=1 seek=17 conv=notrunc status=none");
    const auto before = ListTestFolder();
    // A root entry takes 32 bytes, so 65,535 of them need 2,097,120 bytes, which is 4095.94
    // sectors of 512 and therefore no whole number.
    const std::pair<const char*, const char*> kFiles[] = {
        {"bad.zip", "is damaged"}, {"big.img", "FAT32"}, {"roots.img", "does not fill whole sectors"}};
    for (const auto& [name, reason] : kFiles) {
        Show(kLeftColumn, "", name);
        for (const char* key : {"Enter", "Shift+F2"}) {
            SCOPED_TRACE(std::string(name) + " " + key);
            // The box is kept so that its full text, with the reason, can be read after the key
            // press.
            const auto box = ExpectMessageBox(TestPath(name) + " cannot be read as an archive or a disk image.", IDOK,
                                              [&] { Screenshot(std::string("not-read-") + name); });
            PressKeys(key);
            EXPECT_THAT(box.Wait().text, testing::HasSubstr(reason));
            EXPECT_EQ(Path(), TestFolder());
        }
    }
    // The failed extractions leave nothing behind either.
    EXPECT_EQ(ListTestFolder(), before);
}

TEST_F(Panel, AFileInAnArchiveOrADiskImageIsNeitherStartedNorViewedNorEdited)
{
    Linux("zip -qr p.zip sub; mkfs.fat -C d.img 360 >/dev/null; mcopy -s -i d.img sub ::");
    for (const char* folder : {"p.zip\\sub", "d.img\\sub"}) {
        SCOPED_TRACE(folder);
        Show(kLeftColumn, folder, "inner.txt");
        for (const char* key : {"Enter", "F3", "F4"}) {
            ExpectMessageBox("is inside an archive or a disk image. Copy it out");
            PressKeys(key);
            // The next key goes to whatever has the focus, so the list must have it back first.
            EXPECT_SOON(List(kLeftColumn).HasFocus());
        }
    }
    // No viewer or editor window has opened and taken over.
    EXPECT_EQ(Main().GetActivePane(), &Frame());
}

TEST_F(Panel, StaysOutOfADirectoryWhosePathIsTooLong)
{
    // 250 characters are a valid name in themselves; the path in front of it makes the whole too
    // long.
    const std::string name(250, 'x');
    Linux("mkdir " + name);
    Show(kLeftColumn, "", name.c_str());
    ExpectMessageBox("");
    PressKeys("Enter");
    EXPECT_EQ(Path(), TestFolder());
}

TEST_F(Panel, StaysWhereItWasWhenTheLinkedPcCannotListADirectory)
{
    // 1100 long names are more than the link can list at once. The directory "small" gives a way
    // into "big" from below.
    Linux("mkdir -p big/small; cd big; seq -f 'a-file-with-a-long-name-%g' 1100 | xargs touch");
    const LinkLoop link;
    const std::string remote = "Remote:" + TestFolder();
    // Notes path, rows and cursor, tries to move into "big", and expects all three to be unchanged
    // after the message.
    const auto staysAfter = [&](const std::string& folder, const char* cursor, const std::function<void()>& leave) {
        SCOPED_TRACE(folder + " " + cursor);
        List().GoToItem((remote + folder).c_str(), cursor);
        const std::string path = Path();
        const Names shown = Listed();
        ExpectMessageBox("more entries than the link can list");
        leave();
        EXPECT_EQ(Path(), path);
        EXPECT_EQ(Listed(), shown);
        EXPECT_EQ(Cursor(), cursor);
    };
    staysAfter("", "big", [] { PressKeys("Enter"); });
    staysAfter("\\big\\small", "..", [] { PressKeys("Enter"); });
    staysAfter("", "sub", [&] { List().GoToItem((remote + "\\big").c_str(), ""); });
    // The failed moves must leave the link working and the focus history intact: into "sub" and
    // back through "..", with the cursor on "sub" again.
    PressKeys("Enter");
    PressKeys("Enter");
    EXPECT_EQ(Cursor(), "sub");
}

TEST_F(Panel, ComparesWithTheOtherPanel)
{
    // Both panels show the same directory at first, so there is nothing to mark.
    ExpectMessageBox("same files");
    Run(ID_COMMANDS_COMPARE_DIRECTORIES);
    Show(kRightColumn, "sub");
    Run(ID_COMMANDS_COMPARE_DIRECTORIES);
    // The directory "sub" is missing on the right but is not marked.
    EXPECT_EQ(Marked(), (Names{"a.txt", "b.txt", "c.txt"}));
    EXPECT_EQ(Marked(kRightColumn), Names{"inner.txt"});
}

TEST_F(Panel, AnOperationNeedsADirectoryAndMoreThanItsParentEntry)
{
    // The cursor is on "..", and nothing is marked. A typed operation names its own source and
    // needs just the directory.
    EXPECT_FALSE(Frame().CanStartOperation(OperationSource::Panel));
    EXPECT_TRUE(Frame().CanStartOperation(OperationSource::Typed));
    Mark("a.*");
    EXPECT_TRUE(Frame().CanStartOperation(OperationSource::Panel));
    // An info pane has no directory, so even a typed operation is refused.
    Run(ID_LEFT_INFO);
    EXPECT_FALSE(Frame().CanStartOperation(OperationSource::Typed));
}

TEST_F(Panel, SavesItsSetupEvenWhenTheAnswerIsNo)
{
    CRegistry::SetAutoSaveSetup(false);
    CFilter filter;
    filter.SetName("Sources");
    List().SetFilter(filter, true);
    EXPECT_TRUE(Frame().GetWindowText().EndsWith("\xB0Sources"));
    Run(ID_PANEL_SORT_TIME);
    // The second time turns the direction, so both key and direction differ from the default.
    Run(ID_PANEL_SORT_TIME);
    Frame().SaveSettings(false);
    // With automatic saving off, this save stores nothing.
    EXPECT_EQ(CPanelState(kLeftColumn).LoadSetup().order, SortOrder{});

    ExpectMessageBox("Save", IDNO);
    Run(ID_COMMANDS_SAVE_SETUP);
    // The order was chosen with the command for the active panel but is stored under the left
    // panel's command. The fallback of 0 shows that both values were really written.
    EXPECT_EQ(m_app.GetProfileInt("Settings\\Panel0", "Sortitem", 0), ID_LEFT_SORT_TIME);
    EXPECT_EQ(m_app.GetProfileInt("Settings\\Panel0", "Ascending", 0), -1);
    EXPECT_EQ(CPanelState(kLeftColumn).LoadSetup().filter.GetName(), "Sources");
}

TEST_F(Panel, OnlyTheActivePanelShowsItsCursor)
{
    const ColorSettings& colors = AfxGetRegistry()->colors;
    const auto behindCursor = [](int column) { return ColorAt(Window(List(column)), PointOf("..", column)); };
    // Painting follows later, so the colour is awaited and not read once.
    EXPECT_SOON_EQ(behindCursor(kLeftColumn), colors.invertedBackground);
    EXPECT_SOON_EQ(behindCursor(kRightColumn), colors.normalBackground);
    PressKeys("Tab");
    EXPECT_SOON_EQ(behindCursor(kLeftColumn), colors.normalBackground);
    EXPECT_SOON_EQ(behindCursor(kRightColumn), colors.invertedBackground);
}

TEST_F(Panel, DescribesADirectoryWithTheStartOfItsDirinfoFile)
{
    WriteTestFile("sub\\dirinfo", std::string(5000, 'x'));
    auto& document = dynamic_cast<CYkPanelDoc&>(*Frame().GetActiveDocument());
    // The reference is to an object in the document that the next call fills anew; the checks
    // after that call read it through the same reference.
    const CDirInfo& info = document.GetDirInfo(TestPath("sub").c_str(), nullptr);
    // Of the 5000 characters, the description takes the first 1023, while the byte count covers
    // the whole file.
    EXPECT_EQ(info.description, std::string(1023, 'x'));
    EXPECT_EQ(info.counts.bytes, 5000u);
    EXPECT_GT(info.driveBytes, info.freeBytes);

    document.GetDirInfo(TestPath("gone").c_str(), nullptr);
    EXPECT_EQ(info.description, "");
    EXPECT_FALSE(TestPathExists("gone"));
}

} // namespace
