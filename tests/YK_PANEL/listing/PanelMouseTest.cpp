/*
 * Drives the panels' mouse handling with real window messages and checks what a drag, a drop or a
 * context menu would act on. A drop is left pending in the list that received it; TakeDrop fetches
 * it from there before messages are pumped, so no copy is started. The tests for shell data and
 * menu contents check the builders directly, without a mouse. Drag works with client coordinates
 * from PointOf and turns the end point into screen coordinates for the cursor.
 */
#include "support/PanelsTest.h"

#include "listing/DragData.h"
#include "listing/PanelContextMenu.h"

#include <shlobj.h>

namespace {

class PanelMouse : public PanelsTest {
protected:
    void SetUp() override
    {
        // The files are on the disk before the base class sets up the panels.
        MakeTestFolder("sub");
        WriteTestFile("a.txt");
        WriteTestFile("b.txt");
        PanelsTest::SetUp();
    }

    /// The destination and then the sources of what was dropped, taken before the frame gets to copy it.
    static Names TakeDrop(int column)
    {
        // Taking the drop also removes it from the list, so the frame finds nothing to copy when
        // its turn comes.
        const auto dropped = List(column).TakeDroppedFiles();
        if (!dropped)
            return {};
        Names paths = {dropped->destination.Str()};
        for (const NodeHold& node : dropped->sources)
            paths.push_back(node->GetFullName().Str());
        return paths;
    }

    /// The drag finds the mouse at its destination with the button released, and drops at once.
    static void Drag(const char* name, int toColumn, const char* onto)
    {
        const CPoint from = PointOf(name);
        const CPoint end = List(toColumn).ClientToScreen(PointOf(onto, toColumn));
        // The cursor has to be at the destination before the messages go out, because the drag
        // looks for the real mouse position and not for the one in the messages.
        SetCursorPos(end.x, end.y);
        List().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
        // Moving four pixels with the button held turns the press into a drag.
        List().SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(from.x + 4, from.y));
    }
};

TEST_F(PanelMouse, TakesTheMarksOrTheItemToADirectoryButNeverTheParentEntry)
{
    // The mask "none" matches no file, so the dragged item goes alone; with "*.txt" marked, both
    // files go although one is dragged. Dropping on a file means the directory its panel shows,
    // and within the same panel that is no drop at all.
    const struct {
        const char *marks, *dragged;
        int column;
        const char* onto;
        Names drop;
    } cases[] = {
        {"none", "a.txt", kRightColumn, "b.txt", {TestFolder(), TestPath("a.txt")}},
        {"none", "..", kRightColumn, "sub", {}},
        {"none", "a.txt", kLeftColumn, "b.txt", {}},
        {"*.txt", "a.txt", kLeftColumn, "sub", {TestPath("sub"), TestPath("a.txt"), TestPath("b.txt")}},
    };
    for (const auto& each : cases) {
        List().SelectByWildcard(each.marks, MarkMode::Mark);
        Drag(each.dragged, each.column, each.onto);
        EXPECT_EQ(TakeDrop(each.column), each.drop) << each.dragged << " onto " << each.onto;
        // Messages still queued from this drag must not reach the next one.
        PumpMessages();
    }
}

TEST_F(PanelMouse, ADroppedNameThatHasVanishedDoesNotStandForItsParent)
{
    // The name is gone but its directory "sub" exists, and "sub" must not be taken in its place.
    // In a mixed drop, the names that exist still go.
    List().DropFiles({TestPath("sub\\gone.txt")}, PointOf(".."));
    EXPECT_EQ(TakeDrop(kLeftColumn), Names{});
    List().DropFiles({TestPath("sub\\gone.txt"), TestPath("b.txt")}, PointOf(".."));
    EXPECT_EQ(TakeDrop(kLeftColumn), (Names{TestFolder(), TestPath("b.txt")}));
}

TEST_F(PanelMouse, TakesTheFilesOfAProgramThatDropsWithoutOle)
{
    Bytes data = BuildDropFileList({TestPath("a.txt").c_str()});
    // The point is in client coordinates, like those of PointOf.
    reinterpret_cast<DROPFILES*>(data.data())->pt = PointOf("sub");
    // A fixed block's handle is its address, so the data can be copied straight to it. By the
    // convention of WM_DROPFILES the receiver frees the block, so the test does not.
    const HGLOBAL drop = GlobalAlloc(GMEM_FIXED, data.size());
    std::ranges::copy(data, static_cast<BYTE*>(drop));
    List().SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(drop));
    EXPECT_EQ(TakeDrop(kLeftColumn), (Names{TestPath("sub"), TestPath("a.txt")}));
}

TEST_F(PanelMouse, TheShellReadsTheIdListsAsTheSameFiles)
{
    const std::vector<CString> paths = {TestPath("b.txt"), TestPath("sub")};
    const Bytes data = BuildShellIdListArray(paths);
    ByteReader reader(data);
    ASSERT_EQ(reader.ReadU32(), paths.size());
    // The data hold a count and then offsets, the folder's first and one for each item after it.
    // Each call reads the next offset, so the folder has to be fetched before the loop.
    const auto nextList = [&] { return reinterpret_cast<const ITEMIDLIST*>(&data.at(reader.ReadU32())); };
    const ITEMIDLIST* folder = nextList();
    for (const CString& path : paths) {
        // An item's list is relative to the folder. ILCombine allocates the joined list, which
        // ILFree must release.
        const UniqueHandle<LPITEMIDLIST, ::ILFree> whole(ILCombine(folder, nextList()));
        char read[MAX_PATH] = {};
        SHGetPathFromIDList(whole.Get(), read);
        EXPECT_EQ(path, read);
    }
    // A path that does not exist gives no data at all.
    EXPECT_TRUE(BuildShellIdListArray({TestPath("gone")}).empty());
}

TEST_F(PanelMouse, TheContextMenuOffersWhatSuitsTheMarks)
{
    // Separators have no text and show as an empty item between two bars. Rename and Properties
    // need a single object, View and Edit a single file.
    const std::pair<ObjectCounts, const char*> cases[] = {
        {{.files = 1}, "Copy...|Move...|Delete...|Rename...||View|Edit||Pack...|Extract...||Properties|"},
        {{.directories = 1}, "Copy...|Move...|Delete...|Rename...||Pack...|Extract...||Properties|"},
        {{.files = 1, .directories = 1}, "Copy...|Move...|Delete...||Pack...|Extract...|"},
    };
    for (const auto& [marked, expected] : cases) {
        const CMenu menu = BuildPanelContextMenu(marked);
        CString items;
        for (int position = 0; position < menu.GetMenuItemCount(); ++position)
            items += menu.GetMenuString(position) + '|';
        // The marks for the access keys would get in the way of the comparison.
        items.Replace("&", "");
        EXPECT_EQ(items, expected);
    }
}

TEST_F(PanelMouse, TheContextMenuMarksItsItemButNeverTheParentEntry)
{
    AfxGetRegistry()->mode.selectMouseButton = RightButtonPurpose::OpensMenu;
    const auto marksAfterMenuOn = [](const char* name) {
        const CPoint point = PointOf(name);
        List().SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(point.x, point.y));
        // The menu holds up the button-up message until it closes, so Escape has to be waiting in
        // the queue beforehand.
        List().PostMessage(WM_KEYDOWN, VK_ESCAPE);
        List().SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(point.x, point.y));
        PumpMessages();
        return Marked();
    };
    EXPECT_EQ(marksAfterMenuOn(".."), Names{});
    // A menu on a marked item keeps all the marks; on an unmarked one, such as "sub", it replaces
    // them with that item.
    List().SelectByWildcard("*.txt", MarkMode::Mark);
    EXPECT_EQ(marksAfterMenuOn("b.txt"), (Names{"a.txt", "b.txt"}));
    EXPECT_EQ(marksAfterMenuOn("sub"), Names{"sub"});
}

} // namespace
