/*
 * Tests the panes that describe what the file panel beside them shows: the lines they build, when
 * they count again, and how they treat the command line. The panel is in the left column and the
 * information in the right one, so the fixture's helpers for the view, its document and its
 * description field look at the right. Commands are given to the command line as text, and their
 * effect is checked in the left panel, in the prompt and on the disk. One test hooks the window
 * messages of its thread to learn in which order two panes are painted.
 */
#include "support/PanelsTest.h"

#include "framework/Path.h"
#include "info/InfoLines.h"
#include "info/InfoView.h"
#include "listing/PanelDoc.h"
#include "resources/InfoIds.h"
#include "support/LinkLoop.h"
#include "support/Linux.h"
#include "support/Screenshot.h"

namespace {

// Joins the pieces of a line, so that a test can compare its wording without regard to which
// pieces are labels and which are values.
std::string TextOf(const PaneLine& line)
{
    std::string text;
    for (const PaneText& piece : line)
        text += piece.text.Str();
    return text;
}

class InfoPane : public PanelsTest {
protected:
    void SetUp() override
    {
        // The description has a bare line feed, which the pane has to turn into the line break of
        // an edit field.
        WriteTestFile("described\\dirinfo", "one\ntwo");
        WriteTestFile("a.txt", "333");
        PanelsTest::SetUp();
    }

    static CYKView& View() { return *Frame(kRightColumn).GetPanelView(); }
    static std::string Prompt() { return Main().GetCmdLine()->GetDosPath().Str(); }

    /// As typed on the command line and run with Enter.
    static void Type(const char* command)
    {
        Main().GetCmdLine()->SetCommand(command, false);
        Main().GetCmdLine()->DoDosCommand();
        // Handles the messages that the command has left in the queue, so that the checks after it
        // see the outcome.
        PumpMessages();
    }
    // The cast is unchecked, so the right pane must hold a view whose document is a CYkPanelDoc.
    static const CDirInfo& Info() { return static_cast<CYkPanelDoc*>(View().GetDocument())->DirInfo(); }
    static Window Description() { return Window(View().GetDlgItem(IDC_INFO_DESCRIPTION)); }
};

TEST_F(InfoPane, DiskettesAreReckonedWithSlackAndBeyond32Bits)
{
    // Each case gives files and bytes, then the diskettes of the large and the small kind. Nothing
    // at all still takes one. By the last case a small one holds about 5,000,000,000 / 4,199 =
    // 1.19 million bytes, so 1,000,000 bytes would fit; the second diskette comes from the slack
    // of 1,000 files. The last size is above 4,294,967,296, and cut to 32 bits it would be
    // 705,032,704 and need far fewer.
    const struct {
        ObjectCounts filtered;
        const char *large, *small;
    } cases[] = {{{0, 0}, "1", "1"}, {{1000, 1'000'000}, "1", "2"}, {{1, 5'000'000'000}, "3,431", "4,199"}};
    for (const auto& [filtered, large, small] : cases) {
        const std::vector<PaneLine> lines = DescribeSelection({.contents = {.filtered = filtered}});
        EXPECT_EQ(lines[12].back().text, large);
        EXPECT_EQ(lines[13].back().text, small);
    }
}

TEST_F(InfoPane, FollowsThePanelBesideIt)
{
    Run(ID_WINDOW_TOGGLE_INFO);
    EXPECT_EQ(Frame(kRightColumn).GetWindowText(), "Information");
    std::vector<PaneLine> lines = DescribeDirectory(Info());
    // The test folder has one real subfolder and counts two; described, entered below, has none
    // and counts one. The count is thus one above the real subfolders.
    EXPECT_EQ(TextOf(lines[7]), "1 file 2 directories ");
    EXPECT_EQ(TextOf(lines[9]), TestFolder());
    EXPECT_EQ(TextOf(lines[14]), LoadText(IDS_INFO_NO_DESCRIPTION).Str());
    EXPECT_FALSE(Description().IsVisible());

    PressKeys("Down Enter");
    lines = DescribeDirectory(Info());
    EXPECT_EQ(TextOf(lines[7]), "1 file 1 directory ");
    // The line is empty because the description field now shows the text in its place.
    EXPECT_EQ(TextOf(lines[14]), "");
    EXPECT_TRUE(Description().IsVisible());
    EXPECT_EQ(Description().Text(), "one\r\ntwo");

    // A pane this small has no room for the field, which is hidden although the description
    // exists.
    View().MoveWindow({0, 0, 300, 200});
    EXPECT_FALSE(Description().IsVisible());
}

TEST_F(InfoPane, CountsAgainAfterAnOperationAndAfterAChangeOfFilter)
{
    Run(ID_WINDOW_TOGGLE_INFO);
    WriteTestFile("b.txt");
    // The file came from outside the program, so the panel is told to read the folder again, and
    // the count must follow it.
    Frame().GetPanelView()->UpdatePanel();
    EXPECT_EQ(Info().counts.files, 2u);

    WriteTestFile("c.txt");
    // Setting a filter reads the folder too, so c.txt is found without UpdatePanel.
    List().SetFilter({}, false);
    EXPECT_EQ(Info().counts.files, 3u);
}

TEST_F(InfoPane, TheEndOfAClickDoesNotInterruptTheCountThatItAsksFor)
{
    Run(ID_RIGHT_DIRINFO);
    const CPoint point = PointOf("described");
    for (const auto& [press, release] : {std::pair(WM_LBUTTONDOWN, WM_LBUTTONUP), {WM_RBUTTONDOWN, WM_RBUTTONUP}}) {
        Show(kLeftColumn);
        // Both messages are posted before any is handled, so the release is already waiting in the
        // queue when the press starts the count. Sending them one after the other would not bring
        // that about.
        List().PostMessage(press, 0, MAKELPARAM(point.x, point.y));
        List().PostMessage(release, 0, MAKELPARAM(point.x, point.y));
        PumpMessages();
        const SelectionCounts& counts = static_cast<CYkInfoView&>(View()).GetSelectionCounts();
        EXPECT_FALSE(counts.cancelled);
        // The one file is dirinfo inside described, so the count has gone through the folder that
        // was clicked.
        EXPECT_EQ(counts.contents.all.files, 1u);
    }
}

/// Notes, at each paint of a directory-information pane, the title that the panel beside it showed last.
class TitleAtCount {
public:
    // The hook procedure gets no pointer to an object, so its state is static and is reset here.
    // Two objects at a time would overwrite each other's. The hook covers the current thread
    // alone, which must be the one that owns both windows.
    TitleAtCount(HWND titleBar, HWND counter)
    {
        s_titleBar = titleBar;
        s_counter = counter;
        s_shown.clear();
        s_titles.clear();
        m_hook = SetWindowsHookEx(WH_CALLWNDPROC, &Watch, nullptr, GetCurrentThreadId());
    }
    ~TitleAtCount() { UnhookWindowsHookEx(m_hook); }

    static const std::vector<std::string>& Titles() { return s_titles; }

private:
    static LRESULT CALLBACK Watch(int code, WPARAM sent, LPARAM message)
    {
        const CWPSTRUCT& call = *reinterpret_cast<CWPSTRUCT*>(message);
        // The title is noted when its bar is painted, not when its text changes, so s_shown is
        // what could be seen on the screen. The hook runs before the window procedure, so a
        // count's paint is matched with the title painted before it.
        if (call.message == WM_PAINT && call.hwnd == s_titleBar)
            s_shown = Window(GetParent(s_titleBar)).Text();
        else if (call.message == WM_PAINT && call.hwnd == s_counter)
            s_titles.push_back(s_shown);
        return CallNextHookEx(nullptr, code, sent, message);
    }

    static inline HWND s_titleBar, s_counter;
    static inline std::string s_shown;
    static inline std::vector<std::string> s_titles;
    HHOOK m_hook;
};

TEST_F(InfoPane, ThePanelShowsWhereItIsBeforeTheCountBesideIt)
{
    Run(ID_RIGHT_DIRINFO);
    // Made after the command that sets up the right pane, as it needs the handle of that pane, and
    // before the move that it is to watch.
    const TitleAtCount watch(::GetDlgItem(Frame(), ID_VIEW_TITLE_BAR), View());
    List().GoToItem(TestPath("described").c_str(), "");
    ASSERT_FALSE(watch.Titles().empty());
    // The first paint of the count is the one that matters: had it come before the title's, the
    // entry would be empty or name an earlier folder.
    EXPECT_EQ(watch.Titles().front(), ToUpper(CString(TestPath("described").c_str())).Str());
    Screenshot("dirinfo-beside-entered-directory", Main().GetSafeHwnd());
}

TEST_F(InfoPane, PassesTypingToTheCommandLine)
{
    Run(ID_WINDOW_TOGGLE_INFO);
    Activate(kRightColumn);
    TypeText("dir");
    EXPECT_TRUE(Main().GetCmdLine()->GetWindowText().EndsWith(">dir"));
}

TEST_F(InfoPane, CarriesOutTheCommandLinesBuiltInsForThePanelBesideIt)
{
    // Makes E: stand for the folder described while the test runs, so that "e:" has somewhere to
    // go.
    const TestDrive drive('E', "described");
    Linux("cd described && zip -q inner.zip dirinfo");
    for (const UINT kind : {ID_RIGHT_INFO, ID_RIGHT_DIRINFO}) {
        SCOPED_TRACE(kind);
        // The round before has ended on E:, so the panel is brought back to the test folder.
        Show(kLeftColumn);
        Run(kind);
        Activate(kRightColumn);
        Type("cd described");
        Screenshot(kind == ID_RIGHT_INFO ? "info-prompt-after-cd" : "dirinfo-prompt-after-cd", Main().GetSafeHwnd());
        EXPECT_EQ(Path(), TestPath("described"));
        // The commands are the panel's, so they run in its directory, which the prompt shows.
        EXPECT_EQ(Prompt(), TestPath("described") + '>');
        EXPECT_EQ(CurrentDirectory(), TestPath("described"));

        Type("md new");
        EXPECT_TRUE(TestPathExists("described\\new"));
        EXPECT_THAT(Listed(), testing::Contains("new"));
        ExpectMessageBox("new exists already.");
        Type("md new");
        // A file inside makes rd refuse; once it is gone, the same command works.
        WriteTestFile("described\\new\\kept");
        ExpectMessageBox("because it is not empty.");
        Type("rd new");
        EXPECT_TRUE(TestPathExists("described\\new\\kept"));
        Linux("rm described/new/kept");
        Type("rd new");
        EXPECT_FALSE(TestPathExists("described\\new"));
        EXPECT_THAT(Listed(), testing::Not(testing::Contains("new")));
        // One name no longer exists and the other is a file. Both get the same answer, and the
        // file must survive it.
        for (const char* name : {"new", "inner.zip"}) {
            ExpectMessageBox(
                FormatText("There is no directory %s in %s, so nothing was removed.", name, TestPath("described"))
                    .Str());
            Type(("rd " + std::string(name)).c_str());
        }
        EXPECT_TRUE(TestPathExists("described\\inner.zip"));

        Type("e:");
        EXPECT_EQ(Path(), "E:\\");
        EXPECT_EQ(Prompt(), "E:\\>");
    }

    // A tree on the left leaves no file panel to act on, so the command ends in a message. The
    // handler takes its picture while the box is open.
    Run(ID_LEFT_TREE);
    Activate(kRightColumn);
    ExpectMessageBox("cd described works on a file panel", IDOK, [] { Screenshot("built-in-needs-file-panel"); });
    Type("cd described");
}

TEST_F(InfoPane, MakesAndRemovesDirectoriesOnlyInTheArchiveOrDiskImageBesideIt)
{
    Linux("zip -q pack.zip a.txt; mkfs.fat -C disk.img 360 >/dev/null; mmd -i disk.img ::old");
    // Taken before any command, to show later that nothing was made in or removed from the real
    // folder around the archive and the image.
    const Names before = ListTestFolder();
    Show(kLeftColumn, "pack.zip");
    Run(ID_RIGHT_INFO);
    Activate(kRightColumn);
    // An archive shows its directories in upper case, and keeps their names as they were given.
    Type("md new");
    EXPECT_EQ(Linux("unzip -Z1 pack.zip"), "a.txt\nnew/\n");
    EXPECT_THAT(Listed(), testing::Contains("NEW"));
    Type("rd new");
    EXPECT_EQ(Linux("unzip -Z1 pack.zip"), "a.txt\n");
    EXPECT_THAT(Listed(), testing::Not(testing::Contains("NEW")));

    Show(kLeftColumn, "disk.img");
    // In a disk image both commands fail, and the listing by mdir shows that old is still there
    // and new was not made.
    ExpectMessageBox("The directory new cannot be created.", IDCANCEL);
    Type("md new");
    ExpectMessageBox("directories inside a disk image cannot be removed.");
    Type("rd old");
    EXPECT_EQ(Linux("mdir -b -i disk.img ::"), "::/old/\n");
    EXPECT_EQ(ListTestFolder(), before);

    // The linked PC is this one, in another folder.
    const LinkLoop link;
    MakeTestFolder("far");
    List().GoToItem(("Remote:" + TestPath("far")).c_str(), "");
    ASSERT_TRUE(StartsWithNoCase(Path(), "Remote:"));
    Type("md new");
    EXPECT_TRUE(TestPathExists("far\\new"));
    EXPECT_THAT(Listed(), testing::Contains("new"));
    Type("rd new");
    EXPECT_FALSE(TestPathExists("far\\new"));
    EXPECT_EQ(ListTestFolder(), (Names{"a.txt", "described\\", "described\\dirinfo", "disk.img", "far\\", "pack.zip"}));
}

TEST_F(InfoPane, MakesNoDescriptionInAnArchiveOnTheLinkedPcOrFromTheOtherKindOfPane)
{
    Linux("zip -q pack.zip a.txt");
    // The whole content is kept, so that any rewriting of the archive shows, even one that adds no
    // entry.
    const std::string archive = ReadTestFile("pack.zip");
    Show(kLeftColumn, "pack.zip");
    Run(ID_WINDOW_TOGGLE_INFO);
    View().SendCommand(ID_FILES_EDIT);
    EXPECT_EQ(ReadTestFile("pack.zip"), archive);

    const LinkLoop link;
    // The remote path is the test folder itself, so the check at the end for a file dirinfo there
    // covers this command as well as the last one.
    List().GoToItem(("Remote:" + TestFolder()).c_str(), "");
    ASSERT_TRUE(StartsWithNoCase(Info().path, "Remote:"));
    View().SendCommand(ID_FILES_EDIT);

    Show(kLeftColumn);
    Run(ID_RIGHT_DIRINFO);
    EXPECT_EQ(Frame(kRightColumn).GetWindowText(), "Directory Information");
    View().SendCommand(ID_FILES_EDIT);
    EXPECT_FALSE(TestPathExists("dirinfo"));
}

} // namespace
