#include "support/PanelsTest.h"

#include "framework/Path.h"
#include "resources/OperationIds.h"
#include "support/Dialogs.h"
#include "support/Input.h"
#include "support/Linux.h"
#include "support/Screenshot.h"
#include "tree/TreeCache.h"
#include "tree/TreeView.h"

namespace {

/// The tree of drive E: on the left, and a panel in E:\one on the right.
class TreePane : public PanelsTest {
protected:
    void SetUp() override
    {
        WriteTestFile("one\\file.txt", "text");
        MakeTestFolder("two\\deep");
        CTreeCache('E').Delete();
        PanelsTest::SetUp();
        List(kRightColumn).GoToItem("E:\\one", "..");
        Run(ID_PANEL_TREE);
    }

    static CYKTreeView& Tree() { return dynamic_cast<CYKTreeView&>(*Frame().GetPanelView()); }
    static CTreePaneListBox& Lines() { return Tree().GetListBox(); }

    static void Choose(const char* name)
    {
        Tree().GoToItem(name, "");
        PumpMessages();
    }

    const TestDrive drive{'E'};
};

TEST_F(TreePane, LeadsItsNeighbourIfTheSettingsSaySo)
{
    EXPECT_EQ(Frame().GetWindowText(), "E:\\one");
    Choose("deep");
    EXPECT_EQ(Path(kRightColumn), "E:\\two\\deep");
    EXPECT_EQ(Cursor(kRightColumn), "..");

    AfxGetRegistry()->panel.autoChangeDirectories = false;
    Choose("one");
    EXPECT_EQ(Path(kRightColumn), "E:\\two\\deep");
    EXPECT_EQ(Frame().GetWindowText(), "E:\\one");
    EXPECT_EQ(CurrentDirectory(), "E:\\one");

    Run(ID_WINDOW_TOGGLE_RIGHT);
    Choose("deep");
    EXPECT_EQ(Frame().GetWindowText(), "E:\\two\\deep");
    EXPECT_EQ(CurrentDirectory(), "E:\\one");
}

TEST_F(TreePane, FollowsAPanelAsFarAsItCanAndDoesNotPullItBack)
{
    MakeTestFolder("two\\new");
    Linux("zip -q two/packed.zip one/file.txt");
    Activate(kRightColumn);
    for (const char* path : {"E:\\two\\new", "E:\\two\\packed.zip\\ONE"}) {
        List(kRightColumn).GoToItem(path, "..");
        PumpMessages();
        EXPECT_EQ(Path(kRightColumn), path);
        EXPECT_EQ(Tree().GetPanelPath(), "E:\\two");
        EXPECT_EQ(CurrentDirectory(), "E:\\two\\new");
    }
}

TEST_F(TreePane, AStaleItemIsNoObjectAndCreatesNothing)
{
    AfxGetRegistry()->panel.autoChangeDirectories = false;
    Linux("rmdir two/deep");
    Choose("deep");
    EXPECT_FALSE(Tree().GetActiveObject());
    EXPECT_TRUE(Tree().GetSelectedList().IsEmpty());
    EXPECT_FALSE(TestPathExists("two\\deep"));
    EXPECT_EQ(Path(kRightColumn), "E:\\one");
    EXPECT_EQ(CurrentDirectory(), "E:\\two");

    WriteTestFile("two\\deep");
    EXPECT_FALSE(Tree().GetActiveObject());
}

TEST_F(TreePane, AChosenDirectoryThatHasGoneIsReportedAndTakenOut)
{
    Linux("rmdir two/deep");
    ExpectMessageBox("E:\\two\\deep no longer exists", IDOK, [] { Screenshot("tree-directory-gone"); });
    Choose("deep");
    EXPECT_EQ(Frame().GetWindowText(), "E:\\two");
    EXPECT_EQ(Path(kRightColumn), "E:\\two");
    EXPECT_EQ(Cursor(kRightColumn), "..");
    std::vector<std::string> names;
    for (int line = 0; line < Lines().GetCount(); ++line)
        names.push_back(Lines().GetNode(line)->GetName().Str());
    EXPECT_THAT(names, testing::ElementsAre("E:", "one", "two"));
}

TEST_F(TreePane, CopiesDroppedFilesIntoTheDirectoryUnderThem)
{
    Choose("deep");
    const CPoint onDeep = Lines().GetItemRect(Lines().GetCurSel()).CenterPoint();
    Choose("one");
    ExpectDialog("Copy", [](Window dialog) { dialog.Item(IDC_START_COPY).Click(); });
    Lines().DropFiles({"E:\\one\\file.txt"}, onDeep);
    ASSERT_SOON(TestPathExists("two\\deep\\file.txt"));
    EXPECT_EQ(Tree().GetPanelPath(), "E:\\two\\deep");
}

TEST_F(TreePane, RefreshTakesUpTheFontAndTheColours)
{
    const int height = Lines().GetItemHeight();
    const COLORREF background = RGB(0, 128, 0);
    AfxGetRegistry()->fonts.panel.lfHeight *= 2;
    AfxGetRegistry()->colors.normalBackground = background;
    Tree().Refresh(false);
    EXPECT_GT(Lines().GetItemHeight(), height);
    EXPECT_EQ(ColorAt(Window(Lines()), {1, 1}), background);
    EXPECT_EQ(ColorAt(Window(Lines()), {1, Lines().GetClientRect().bottom - 1}), background);
    // The root's horizontal connector.
    EXPECT_EQ(ColorAt(Window(Lines()), {15, Lines().GetItemHeight() / 2}), AfxGetRegistry()->colors.normalText);
}

} // namespace
