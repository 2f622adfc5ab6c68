/*
 * Works the dialogs of the file commands as a user would, and judges them by the files on disk,
 * the panels and the message boxes. A command returns only when its dialog has closed, so a test
 * first hands ExpectDialog the steps to take in the dialog and then gives the command. In the same
 * way, a box or question that a button brings up is expected before the button is clicked.
 * Commands that arrive by a key or a drop are handled later, so their results are awaited with
 * EXPECT_SOON. The tests share a small tree in "from", an empty "to" and the settings in the
 * registry object.
 */
#include "obj/Registry.h"
#include "resources/Commands.h"
#include "resources/OperationIds.h"
#include "support/Dialogs.h"
#include "support/Files.h"
#include "support/Input.h"
#include "support/LinkLoop.h"
#include "support/Linux.h"
#include "support/PanelsTest.h"
#include "support/Screenshot.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

namespace {

/// The left panel shows "from" and the right one "to".
class OperationDlg : public PanelsTest {
protected:
    // The files are written before the base class sets up, as the left panel already stands on
    // "from" afterwards. Each file holds just the letter of its name, so the output of cat tells
    // which ones arrived.
    void SetUp() override
    {
        WriteTestFile("from\\a.txt", "a");
        WriteTestFile("from\\b.doc", "b");
        WriteTestFile("from\\dir\\c.txt", "c");
        MakeTestFolder("to");
        PanelsTest::SetUp();
        Show(kRightColumn, "to");
    }

    // Toggles, so a name that is already marked loses its mark.
    static void Mark(const Names& names, int column = kLeftColumn)
    {
        for (const std::string& name : names) {
            List(column).MoveCursorTo(List(column).GetListing().FindItem(name.c_str(), ItemMatch::Whole));
            List(column).ToggleMarkUnderCursor();
        }
    }

    /// Gives a command with the cursor on a name, and has `user` work its dialog.
    static void Operate(UINT command, const char* name, const char* title, std::function<void(Window)> user)
    {
        // Showing the directory again also puts the cursor on `name`, which the command takes as
        // its source when nothing is marked.
        Show(kLeftColumn, "from", name);
        ExpectDialog(title, std::move(user));
        Run(command);
    }

    static bool HasAttribute(const char* path, DWORD attribute)
    {
        return GetFileAttributes(TestPath(path).c_str()) & attribute;
    }
};

TEST_F(OperationDlg, MarksTheObjectUnderTheCursorOnlyWhileItIsOpen)
{
    Operate(ID_FILES_COPY, "dir", "Copy", [](Window dialog) {
        EXPECT_EQ(Marked(), Names{"dir"});
        EXPECT_EQ(dialog.Item(IDC_SOURCE).Text(), "dir");
        EXPECT_FALSE(dialog.Item(IDC_SOURCE).IsEnabled());
        EXPECT_TRUE(dialog.Item(IDC_INCLUDE_DIRECTORIES).IsChecked());
        EXPECT_STRCASEEQ(dialog.Item(IDC_DESTINATION).Text().c_str(), TestPath("to").c_str());
        // Serves as a probe: the panel can list this file only if it is read again after the
        // dialog was cancelled.
        WriteTestFile("from\\unseen");
        dialog.Item(IDCANCEL).Click();
    });
    EXPECT_EQ(Marked(), Names{});
    EXPECT_THAT(Listed(), testing::Not(testing::Contains("unseen"))) << "the panel was read again for nothing";
}

TEST_F(OperationDlg, CopiesWhatTheChosenFilterAcceptsAndRemembersItsFields)
{
    AfxGetRegistry()->filters.back().SetInclude("*.txt");
    // As after a change of the date format.
    AfxGetRegistry()->filters.back().SetBefore("2099-12-31");
    WriteTestFile("to\\a.txt", "old");
    // The target was written after the source, so "update only" would pass it over. The old date
    // makes the source the newer one.
    Linux("touch -d 2001-01-01 to/a.txt");
    Show(kLeftColumn, "from");
    Mark({"a.txt", "b.doc", "dir"});
    ExpectDialog("Copy", [](Window dialog) {
        EXPECT_EQ(dialog.Item(IDC_SOURCE).Text(), "2 files and 1 directory");
        dialog.Item(IDC_INCLUDE_DIRECTORIES).SetChecked();
        dialog.Item(IDC_UPDATE_ONLY).SetChecked();
        ExpectMessageBox("2099-12-31\" cannot be read in the date format", IDOK, [] { Screenshot("filter-date"); });
        dialog.Item(IDC_FILTER_COMBO).Select(13);
        // A relative destination counts from the directory of the panel, so this is the "to"
        // beside "from".
        dialog.Item(IDC_DESTINATION).SetText("..\\to");
        ExpectDialog("Confirm", [](Window question) { question.Item(IDC_YES_TO_ALL).Click(); });
        dialog.Item(IDC_START_COPY).Click();
    });
    Run(ID_FILES_COPY);
    // In sorted order these are to/a.txt and to/dir/c.txt, hence "ac". The "b" is missing because
    // the filter takes only *.txt, even though its date could not be read.
    EXPECT_EQ(Linux("find to -type f | sort | xargs cat"), "ac");
    EXPECT_EQ(Listed(kRightColumn), (Names{"..", "dir", "a.txt"}));
    EXPECT_EQ(AfxGetApp()->GetProfileInt("Settings\\Dialogs", "IDC_2049", 0), 1);

    // Another command opens the dialog this time, and finds both the box and the destination as
    // they were last used. The destination is remembered as typed, not as a full path.
    Operate(ID_FILES_MOVE, "a.txt", "Move", [](Window dialog) {
        EXPECT_TRUE(dialog.Item(IDC_UPDATE_ONLY).IsChecked());
        EXPECT_EQ(dialog.Item(IDC_DESTINATION).Items(), Names{"..\\to"});
        dialog.Close();
    });
}

TEST_F(OperationDlg, CtrlAInTheDestinationSelectsAllOfIt)
{
    Operate(ID_FILES_COPY, "a.txt", "Copy", [](Window dialog) {
        // End takes away any selection the field had on entry. If Ctrl+A then did nothing, the
        // typed text would be added to the old path instead of replacing it.
        PressKeys("Alt+T End Ctrl+A");
        TypeText("D:\\R");
        EXPECT_EQ(dialog.Item(IDC_DESTINATION).Text(), "D:\\R");
        dialog.Close();
    });
}

TEST_F(OperationDlg, StaysUsableAfterARefusedDestinationAndRenamesBesideThePanel)
{
    Operate(ID_FILES_MOVE, "dir", "Move", [](Window dialog) {
        ExpectMessageBox("not a valid path");
        dialog.Item(IDC_DESTINATION).SetText("what?");
        dialog.Item(IDC_START_COPY).Click();
        // Moves the current directory of the process away while the dialog is open. "renamed" must
        // still count from the panel's directory; otherwise dir would end up in "to".
        EXPECT_TRUE(SetCurrentDirectory(TestPath("to").c_str()));
        dialog.Item(IDC_DESTINATION).SetText("renamed");
        dialog.Item(IDC_START_COPY).Click();
    });
    EXPECT_EQ(ListTestFolder(),
              (Names{"from\\", "from\\a.txt", "from\\b.doc", "from\\renamed\\", "from\\renamed\\c.txt", "to\\"}));
}

TEST_F(OperationDlg, CancelOrEscStopsARunningCopy)
{
    Show(kLeftColumn, "from");
    // Makes the copy ask before it overwrites, which gives the test a moment when the copy is
    // surely running.
    WriteTestFile("to\\a.txt", "old");
    for (const bool byKey : {false, true}) {
        Mark({"a.txt", "b.doc"});
        ExpectDialog("Copy", [=](Window dialog) {
            ExpectDialog("Confirm", [=](Window question) {
                // The copy has begun but the dialog is still open, so a second start must not be
                // possible.
                EXPECT_FALSE(dialog.Item(IDC_START_COPY).IsEnabled());
                question.Item(IDOK).Click();
                // It waits in the queue until the first chunk.
                PostMessage(dialog, byKey ? WM_KEYDOWN : WM_COMMAND, byKey ? VK_ESCAPE : IDCANCEL, 0);
            });
            dialog.Item(IDC_START_COPY).Click();
        });
        Run(ID_FILES_COPY);
        // Neither file came through: a.txt keeps its old contents, and a copied b.doc would have
        // added a "b".
        EXPECT_EQ(Linux("cat to/*"), "old");
    }
}

// Commands posted to the main window while a dialog is open are input that came too late: the panes stay as they are.
// A reread is the exception, since the cable link asks for one when it closes; it follows once the dialog is gone.
TEST_F(OperationDlg, StartsWithThePanesItOpenedOnWhateverWasPostedMeanwhile)
{
    Operate(ID_FILES_COPY, "a.txt", "Copy", [](Window dialog) {
        for (const UINT command : {ID_LEFT_INFO, ID_RIGHT_TREE, ID_WINDOW_SWAP_PANELS, ID_FILES_DELETE})
            Main().PostCommand(command);
        Frame(kRightColumn).PostCommand(ID_PANEL_INFO);
        // Has the posted commands handled while the dialog is still open, which is when they must
        // be dropped.
        PumpMessages();
        dialog.Item(IDC_START_COPY).Click();
    });
    // Had the panels been swapped or the file deleted, the copy would not be found here.
    EXPECT_EQ(Linux("cat to/a.txt"), "a");
    EXPECT_EQ(Path(), TestPath("from"));
    EXPECT_EQ(Listed(kRightColumn), (Names{"..", "a.txt"}));

    Operate(ID_FILES_COPY, "b.doc", "Copy", [](Window dialog) {
        WriteTestFile("from\\seen later");
        Main().PostCommand(ID_PANEL_REREAD);
        PumpMessages();
        EXPECT_THAT(Listed(), testing::Not(testing::Contains("seen later")));
        // Cancelling does not read the panel again by itself, so the new file can appear only
        // through the posted command.
        dialog.Item(IDCANCEL).Click();
    });
    PumpMessages();
    EXPECT_THAT(Listed(), testing::Contains("seen later"));
}

/// The calls of a timer that came while a large file was on its way: the part is there, the target not yet.
unsigned g_callsWhileCopying = 0;

// Adds 0 or 1. "to" starts out empty, so something in it without "large" is the unfinished part,
// which gets its final name only at the end. A call before or after the copy adds nothing.
void CALLBACK CountCallWhileCopying(HWND, UINT, UINT_PTR, DWORD)
{
    g_callsWhileCopying += !ListTestFolder("to").empty() && !TestPathExists("to\\large");
}

// A timer's message is handled only when the copy looks at the messages, and so is an Esc.
TEST_F(OperationDlg, LooksAtTheMessagesOftenWhileItCopiesALargeFile)
{
    // Writes real zeros rather than a hole, so that the copy takes long enough for several timer
    // calls.
    Linux("head -c 384M /dev/zero >from/large");
    g_callsWhileCopying = 0;
    Operate(ID_FILES_COPY, "large", "Copy", [](Window dialog) {
        // The timer belongs to the dialog and ends with it. Windows makes its message only when
        // the queue is looked at, so the count shows how often the copy did that.
        SetTimer(dialog, 1, USER_TIMER_MINIMUM, CountCallWhileCopying);
        dialog.Item(IDC_START_COPY).Click();
    });
    EXPECT_GE(g_callsWhileCopying, 5u);
    EXPECT_EQ(Linux("cmp from/large to/large && echo same"), "same\n");
}

TEST_F(OperationDlg, TakesATypedSourceButNothingFromTheParentEntry)
{
    Show(kLeftColumn, "from");
    // No dialog is expected for these, with the cursor on "..": each command must do nothing.
    for (const UINT command : {ID_FILES_COPY, ID_FILES_DELETE, ID_FILES_ATTRIBUTES, ID_FILES_SPLIT_MERGE})
        Run(command);

    // The commands "by name" do open on "..", with a source that can be typed. *.doc finds just
    // b.doc, which becomes new.txt in the same directory.
    Operate(ID_FILES_MOVE_BY_NAME, "..", "Move", [](Window dialog) {
        EXPECT_TRUE(dialog.Item(IDC_SOURCE).HasFocus());
        dialog.Item(IDC_SOURCE).SetText("*.doc");
        dialog.Item(IDC_DESTINATION).SetText("new.txt");
        dialog.Item(IDC_START_COPY).Click();
    });
    // Without this a question would follow the click on the start button.
    AfxGetRegistry()->confirmations.deleteFiles = false;
    Operate(ID_FILES_DELETE_BY_NAME, "..", "Delete", [](Window dialog) {
        dialog.Item(IDC_SOURCE).SetText("a*.*");
        dialog.Item(IDC_START_DELETE).Click();
    });
    EXPECT_EQ(ListTestFolder("from"), (Names{"dir\\", "dir\\c.txt", "new.txt"}));
}

TEST_F(OperationDlg, CopiesDroppedFilesIntoTheDirectoryUnderThem)
{
    Show(kLeftColumn, "from");
    ExpectDialog("Copy", [](Window dialog) { dialog.Item(IDC_START_COPY).Click(); });
    // Dropping on "dir" makes it the destination in place of the panel's own directory. The drop
    // is handled later, hence the wait below.
    List().DropFiles({WriteTestFile("dropped.txt")}, PointOf("dir"));
    EXPECT_SOON(TestPathExists("from\\dir\\dropped.txt"));
}

TEST_F(OperationDlg, PacksDirectoriesAloneAndCopiesIntoAnArchiveThatIsShown)
{
    Operate(ID_FILES_PACK, "dir", "Pack", [](Window dialog) {
        EXPECT_FALSE(dialog.Item(IDC_KIND_LZH).IsEnabled());
        dialog.Item(IDC_REMOVE_PACKED).SetChecked();
        dialog.Item(IDC_START_COPY).Click();
    });
    // With the inside of an archive in the other panel, the same command opens "Copy" instead of
    // "Pack", and the file joins that archive.
    Show(kRightColumn, "to\\archive.zip");
    Operate(ID_FILES_PACK, "a.txt", "Copy", [](Window dialog) { dialog.Item(IDC_START_COPY).Click(); });
    // The entries come in the order they were added: c.txt with its directory first, then a.txt.
    // The directory was removed after packing, while a.txt was only copied and stays.
    EXPECT_EQ(Linux("unzip -p to/ARCHIVE.ZIP"), "ca");
    EXPECT_EQ(ListTestFolder("from"), (Names{"a.txt", "b.doc"}));
}

TEST_F(OperationDlg, APanelOfTheLinkedPcIsNoArchiveToPackInto)
{
    const LinkLoop link;
    // A linked panel is not a plain directory either, but it must not be taken for an archive: the
    // dialog is still "Pack".
    List(kRightColumn).GoToItem(("Remote:" + TestPath("to")).c_str(), "");
    ASSERT_TRUE(List(kRightColumn).GetPanelNode()->IsClient());
    Operate(ID_FILES_PACK, "a.txt", "Pack", [](Window dialog) { dialog.Item(IDCANCEL).Click(); });
}

TEST_F(OperationDlg, AttributesComeFromTheBoxesAsTheyStand)
{
    // The system attribute has to survive both dialogs below, although neither is asked about it.
    SetFileAttributes(TestPath("from\\a.txt").c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_SYSTEM);
    Operate(ID_FILES_ATTRIBUTES, "a.txt", "Attributes", [](Window dialog) {
        EXPECT_TRUE(dialog.Item(IDC_SET_READ_ONLY).IsChecked());
        dialog.Item(IDC_SET_READ_ONLY).Click();
        dialog.Item(IDC_START_ATTRIBUTES).Click();
    });
    EXPECT_FALSE(HasAttribute("from\\a.txt", FILE_ATTRIBUTE_READONLY));

    Mark({"a.txt", "b.doc"});
    ExpectDialog("Attributes", [](Window dialog) {
        dialog.Item(IDC_CLEAR_HIDDEN).Click();
        // Setting and clearing exclude each other, so choosing one takes the check from the other.
        dialog.Item(IDC_SET_HIDDEN).Click();
        EXPECT_FALSE(dialog.Item(IDC_CLEAR_HIDDEN).IsChecked());
        dialog.Item(IDC_START_ATTRIBUTES).Click();
    });
    Run(ID_FILES_ATTRIBUTES);
    EXPECT_TRUE(HasAttribute("from\\b.doc", FILE_ATTRIBUTE_HIDDEN));
    EXPECT_TRUE(HasAttribute("from\\a.txt", FILE_ATTRIBUTE_SYSTEM));

    // Under Wine a directory keeps no read-only attribute.
    Operate(ID_FILES_ATTRIBUTES, "dir", "Attributes", [](Window dialog) {
        dialog.Item(IDC_INCLUDE_DIRECTORIES).SetChecked(false);
        dialog.Item(IDC_DIRECTORIES_TOO).SetChecked();
        dialog.Item(IDC_SET_READ_ONLY).Click();
        dialog.Item(IDC_SET_HIDDEN).Click();
        // Both read-only and hidden are asked for, but only hidden is taken, and the box names
        // what the directory has now.
        ExpectMessageBox(TestPath("from\\dir") + ": hidden", IDOK, [] { Screenshot("attributes-not-taken"); });
        dialog.Item(IDC_START_ATTRIBUTES).Click();
    });
    EXPECT_TRUE(HasAttribute("from\\dir", FILE_ATTRIBUTE_HIDDEN));
}

TEST_F(OperationDlg, SynchronizesWithATypedDirectoryWhatStaysSelected)
{
    // A marked file in the right panel must play no part, because the typed directory replaces
    // that panel as the other side.
    WriteTestFile("to\\marked.txt");
    Show(kRightColumn, "to");
    Mark({"marked.txt"}, kRightColumn);
    Operate(ID_COMMANDS_SYNCHRONIZE, "..", "Synchronize", [](Window dialog) {
        EXPECT_FALSE(dialog.Item(IDC_START_COPY).IsEnabled());
        dialog.Item(IDC_DESTINATION).SetText("..\\new");
        dialog.Item(IDC_START_COMPARE).Click();
        // These are a.txt, b.doc and dir\c.txt. The typed directory does not exist yet, so its own
        // list is empty.
        EXPECT_EQ(dialog.Item(IDC_OWN_LIST).ItemCount(), 3);
        EXPECT_EQ(dialog.Item(IDC_OTHER_LIST).ItemCount(), 0);
        // Takes the selection from the second entry, b.doc, which is therefore missing from "new"
        // at the end.
        dialog.Item(IDC_OWN_LIST).Send(LB_SETSEL, FALSE, 1);
        // Appears only after the comparison. Copying by the old result would overwrite it, so the
        // file is left out and reported, while dir\c.txt still goes across.
        WriteTestFile("new\\a.txt", "edited meanwhile");
        ExpectMessageBox("a.txt: the file on the other side has changed", IDOK, [] { Screenshot("sync-left-out"); });
        dialog.Item(IDC_START_COPY).Click();
    });
    EXPECT_EQ(ListTestFolder("new"), (Names{"a.txt", "dir\\", "dir\\c.txt"}));
    EXPECT_EQ(ReadTestFile("new\\a.txt"), "edited meanwhile");
}

TEST_F(OperationDlg, KeepsTheSizeAndTheNumberOfPiecesInStep)
{
    Linux("truncate -s 1457664 from/fits; truncate -s 3000000 from/big");
    const auto fields = [](Window dialog) {
        return dialog.Item(IDC_PIECE_SIZE).Text() + " x " + dialog.Item(IDC_PIECE_COUNT).Text();
    };
    Operate(ID_FILES_SPLIT_MERGE, "fits", "Split", [&](Window dialog) {
        // Every piece carries 284 bytes besides its data: 1457664 + 284 = 1457948.
        EXPECT_EQ(fields(dialog), "1457948 x 1");
        dialog.Close();
    });
    Operate(ID_FILES_SPLIT_MERGE, "big", "Split", [&](Window dialog) {
        // The rows build on one another in one open dialog. Seven pieces: 3000000 / 7 rounds up to
        // 428572, and 284 more give 428856. Zero pieces count as one. A size of 300 leaves 16
        // bytes for data, so 187500 pieces. A size of 284 leaves none, so it becomes 1024, with
        // 740 bytes for data and 4055 pieces.
        const std::pair<const char*, const char*> cases[] = {
            {"Alt+P Tab", "1457664 x 3"},
            {"Alt+P 7 Tab", "428856 x 7"},
            {"Alt+P 0 Tab", "3000284 x 1"},
            {"Alt+Z Home Shift+End 3 0 0 Tab", "300 x 187500"},
            {"Alt+Z Home Shift+End 2 8 4 Tab", "1024 x 4055"},
            {"Alt+Z Home Shift+End 1 M Tab", "1048576 x 3"},
        };
        for (const auto& [keys, shown] : cases) {
            // The closing Tab leaves the field, and the other field is then worked out from it.
            PressKeys(keys);
            EXPECT_EQ(fields(dialog), shown) << keys;
        }
        // Enter starts the split straight from the field, so the number must count without a Tab:
        // 1500000 + 284 bytes for each of two pieces.
        PressKeys("Alt+P 2 Enter");
    });
    EXPECT_EQ(Linux("stat -c %s to/*"), "1500284\n1500284\n");
}

TEST_F(OperationDlg, LeavesOutAtOnceAFileTooLargeForItsDestinationAndGivesTheFocusBack)
{
    // truncate leaves a hole, so the 5 GB take up almost no room on the disk.
    Linux("truncate -s 5G from/huge && mkfs.fat -C disk.img 1440 >/dev/null");
    const struct {
        const char *destination, *keys, *title, *told;
    } cases[] = {{"disk.img", "F5", "Copy", "a disk image holds only files of less than 4 GB"},
                 {"to", "Shift+F1", "Pack", "a zip archive holds only files of less than 4 GB"}};
    for (const auto& [destination, keys, title, told] : cases) {
        Show(kRightColumn, destination);
        Show(kLeftColumn, "from", "huge");
        ExpectDialog(title, [told](Window dialog) {
            ExpectMessageBox(told, IDOK, [] { Screenshot("too-large-for-the-destination"); });
            dialog.Item(IDC_START_COPY).Click();
        });
        PressKeys(keys);
        EXPECT_SOON_EQ(GetFocus(), List().GetSafeHwnd()) << title;
        // Moving the cursor proves that keys really reach the panel again; b.doc stands just above
        // "huge".
        PressKeys("Up");
        EXPECT_SOON_EQ(Cursor(), "b.doc") << title;
    }
    // The refusal comes before anything is written, so not even an empty archive is left.
    EXPECT_EQ(ListTestFolder("to"), Names{});
}

} // namespace
