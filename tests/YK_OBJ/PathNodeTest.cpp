/*
 * Checks how the nodes of a path are listed, named, measured and kept alive, using files on disk
 * and, in the last test, the fixture's .box container. The tests get a node from the object
 * manager, ask it for children or lists, and then drop references, holds and list entries in
 * different orders. What one holder drops must stay valid for the others, and the fixture's
 * destructor looks for leftovers once a test's locals are gone.
 */
#include "PathFixture.h"
#include "obj/Filter.h"
#include "obj/NodeSearch.h"
#include "obj/PanelList.h"

#include <random>

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

std::vector<std::string> Names(const CPanelList& list)
{
    std::vector<std::string> names;
    for (const PanelItem& item : list)
        names.push_back(item.node->GetName());
    return names;
}

} // namespace

using PathNode = PathFixture;

TEST_F(PathNode, ListsForPanesAndOperations)
{
    WriteTestFile("Read.Me");
    WriteTestFile("a.txt");
    WriteTestFile("sub\\b.txt");
    const NodeRef top = Node("");
    CPanelList list;
    EXPECT_TRUE(top->GetPanelList(list));
    EXPECT_THAT(Names(list), UnorderedElementsAre("..", "Read.Me", "a.txt", "sub"));
    EXPECT_TRUE(list[0]->Object()->IsParentEntry());
    EXPECT_EQ(list[0]->Object()->GetAttribute(), DWORD{FILE_ATTRIBUTE_DIRECTORY});
    // The mask ignores case and applies to files alone: sub does not match it and is listed all
    // the same.
    EXPECT_THAT(List(*top, "*.TXT"), UnorderedElementsAre("a.txt", "sub"));

    COperationArray parent;
    EXPECT_FALSE(list[0]->GetListForOperation(parent)) << "an operation must not walk out through \"..\"";

    ObjectCounts counts;
    EXPECT_TRUE(top->CountFilesAndDirs(counts));
    // The two are Read.Me and a.txt; b.txt lies one level down and is not counted.
    EXPECT_EQ(counts.files, 2u);
    EXPECT_EQ(counts.directories, 3u);

    // A drive's root has no parent to go to. The list still holds ".." from the first call, so
    // this also shows that a listing replaces the old items.
    EXPECT_TRUE(GetObjectManager()->AddNewObject("C:", PathMode::Existing, NodeKind::Directory)->GetPanelList(list));
    EXPECT_THAT(Names(list), testing::Not(testing::Contains("..")));
}

TEST_F(PathNode, FailedListingIsNotAnEmptyOne)
{
    const NodeRef directory = Node("gone", PathMode::Create, NodeKind::Directory);
    COperationArray entries;
    EXPECT_TRUE(directory->GetListForOperation(entries));
    RemoveDirectoryA(Path("gone"));
    EXPECT_FALSE(directory->GetListForOperation(entries));
    EXPECT_EQ(GetLastError(), DWORD{ERROR_PATH_NOT_FOUND});

    CPanelList list;
    // A pane whose listing fails still gets its "..", which leaves a way out of the vanished
    // directory.
    EXPECT_FALSE(directory->GetPanelList(list));
    EXPECT_THAT(Names(list), ElementsAre(".."));
}

TEST_F(PathNode, ChildNameIsOnePlainElement)
{
    const NodeRef top = Node("");
    // Windows drops trailing dots and spaces, so ".. " and "..." would name something else than
    // they say. The rest are empty, hold a separator, a drive or stream colon, or a wildcard.
    for (const char* name : {"", ".", "..", ".. ", "...", "a\\b", "../a", "C:a", "a:stream", "*.bak", "a?", "a<"})
        EXPECT_FALSE(top->NewChildObject(name, true)) << name;
    for (const char* name : {".profile", "..a", "my notes;1.txt", "\xE4.txt"})
        EXPECT_TRUE(top->NewChildObject(name, true)) << name;

    WriteTestFile("plain");
    // A file cannot have children, however plain the name.
    EXPECT_FALSE(Node("plain")->NewChildObject("a", true));
}

TEST_F(PathNode, OverlongPathIsRefusedWithAMessage)
{
    const NodeRef top = Node("");
    // The 2 stands for the backslash before the name and the terminating null. With a folder path
    // of 40 characters, room is 260 - 2 - 40 = 218, and the full name has 40 + 1 + 218 = 259.
    const int room = MAX_PATH - 2 - top->GetFullName().GetLength();
    EXPECT_EQ(top->NewChildObject(CString('x', room), true)->GetFullName().GetLength(), MAX_PATH - 1);

    // One character more still makes a node; the refusal comes when its full name is needed.
    const NodeRef node = top->NewChildObject(CString('y', room + 1), true);
    ExpectMessageBox("yyy");
    EXPECT_EQ(node->Object()->Open(OpenMode::Create), INVALID_HANDLE_VALUE);
    node->Object()->SetIgnoreErrors(true);
    EXPECT_TRUE(node->GetFullName().IsEmpty());
}

TEST_F(PathNode, SizeCountHas64BitsAndStaysOutOfLinks)
{
    // 5 GB is above 2^32, so a 32-bit sum would come out 4 GB short. The ull suffix is needed, as
    // 5 << 30 overflows an int.
    constexpr uint64_t kLarge = 5ull << 30;
    WriteTestFile("tree\\a.txt", "123");
    WriteTestFile("tree\\sub\\b.txt", "1234");
    Linux("truncate -s " + std::to_string(kLarge) + " tree/sub/large.bin");
    MakeSymlink("tree\\sub\\loop", "tree");
    CFilter filter;
    filter.SetInclude("*.txt");

    SizeTotals totals;
    EXPECT_EQ(Node("tree")->GetChildrenSize(totals, false, &filter), CountResult::Done);
    // These are a.txt, b.txt and large.bin. Following loop back into tree would count them again.
    EXPECT_EQ(totals.all.files, 3u);
    EXPECT_EQ(totals.all.bytes, kLarge + 7);
    EXPECT_EQ(totals.all.directories, 3u);
    EXPECT_EQ(totals.filtered.files, 2u);
    // The filter leaves out large.bin, which leaves 3 + 4 bytes.
    EXPECT_EQ(totals.filtered.bytes, 7u);
}

TEST_F(PathNode, KeyCancelsASizeCount)
{
    WriteTestFile("sub\\a.txt");
    const NodeRef top = Node("");
    MSG message;
    PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE); // Makes the thread's queue.
    // The key waits in the queue before either count starts: the first is told not to look for it
    // and finishes, the second finds it.
    ASSERT_TRUE(PostThreadMessageA(GetCurrentThreadId(), WM_KEYDOWN, VK_SPACE, 0));

    SizeTotals totals;
    EXPECT_EQ(top->GetChildrenSize(totals, false), CountResult::Done);
    EXPECT_EQ(top->GetChildrenSize(totals, true), CountResult::Cancelled);
    // A cancelled count must release the nodes that it made on its way, or they would hold top in
    // memory.
    EXPECT_TRUE(top->CanDelete());
    // The count has looked at the key without taking it. Removing it here also keeps it from later
    // tests in this thread.
    EXPECT_TRUE(PeekMessageA(&message, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
}

TEST_F(PathNode, EachListKeepsItsOwnOrder)
{
    const NodeRef top = Node("");
    COperationArray nodes;
    for (const char* name : {"b", "c", "a"})
        nodes.Add(top->NewChildObject(name, true).Get());
    CPanelList pane;
    pane.Update(nodes, PanelType::Directory);
    pane.Sort([](auto& left, auto& right) { return CompareNoCase(left.node->GetName(), right.node->GetName()); });
    EXPECT_THAT(Names(pane), ElementsAre("a", "b", "c"));

    CPanelList selection;
    selection.AddItem(pane[0]);
    selection.AddItem(pane[2]);
    nodes.RemoveAll();
    // The index belongs to the list's item and not to the node. Update numbered b, c, a as 0, 1,
    // 2, and adding a and c to the selection must not renumber them here.
    pane.Sort([](auto& left, auto& right) { return left.index < right.index ? -1 : 1; });
    EXPECT_THAT(Names(pane), ElementsAre("b", "c", "a"));

    pane.RemoveAll();
    selection.RemoveNode(selection[0]);
    EXPECT_THAT(Names(selection), ElementsAre("c"));
}

TEST_F(PathNode, CountsDoNotWrapInALargeList)
{
    // More than 65,535, the most that a 16-bit count can hold. Such a count would be back at zero
    // after 65,536 additions, and the node would seem free to delete.
    constexpr size_t kEntries = 70'000;
    CPanelList list;
    CYkPathNode* top = nullptr;
    {
        const NodeRef reference = Node("");
        top = reference.Get();
        for (size_t entry = 0; entry < kEntries; ++entry) {
            list.AddItem(top->NewChildObject("entry", true).Get());
            ASSERT_FALSE(top->CanDelete()) << entry;
        }
    }
    // The reference is gone and top is a bare pointer: the list's entries alone keep their parent
    // alive.
    EXPECT_EQ(top->GetFullName(), Path(""));
}

// The fixture checks that no node, search or container is left.
TEST_F(PathNode, RandomUseEndsWithAnEmptyTree)
{
    const char* const paths[] = {"", "a", "a\\1", "A\\B", "a\\b\\2", "c\\x.box", "c\\x.box\\DIR\\b.txt", "no\\where"};
    for (const char* file : {"a\\1", "a\\b\\2", "c\\x.box"})
        WriteTestFile(file);

    struct Slot {
        NodeRef reference;
        NodeHold hold;
        CPanelList pane;
        COperationArray operation;
        std::optional<CNodeSearch> search;
    } slots[6];
    // With a fixed seed and plain remainders in place of library distributions, a failing round
    // comes back on the next run.
    std::mt19937 random(1);
    // May return null, as it does while the slots are empty; the loop then fetches a node by path
    // instead.
    const auto anyNode = [&]() -> CYkPathNode* {
        Slot& slot = slots[random() % std::size(slots)];
        CYkPathNode* const kept[] = {slot.reference.Get(), slot.hold.Get(),
                                     slot.pane.IsEmpty() ? nullptr : slot.pane[random() % slot.pane.GetSize()],
                                     slot.operation.IsEmpty() ? nullptr : slot.operation[0]};
        return kept[random() % std::size(kept)];
    };
    // The node may belong to the very slot that a step changes, so the step can drop the node's
    // last direct holder. In the step that makes "new", the child exists before the old reference
    // goes, and must then keep its parent.
    const std::function<void(Slot&, CYkPathNode&)> steps[] = {
        [](Slot& slot, CYkPathNode& node) { slot.hold = NodeHold(&node, DelFlag::Pane); },
        [](Slot& slot, CYkPathNode& node) { slot.hold = NodeHold(node.GetParent(), DelFlag::Operation); },
        [](Slot& slot, CYkPathNode& node) { slot.reference = GetObjectManager()->TransferNode(node); },
        [](Slot& slot, CYkPathNode& node) { slot.reference = node.NewChildObject("new", true); },
        [](Slot& slot, CYkPathNode& node) { node.GetPanelList(slot.pane); },
        [](Slot& slot, CYkPathNode& node) { std::ignore = node.GetListForOperation(slot.operation); },
        [](Slot& slot, CYkPathNode& node) { slot.reference = slot.search.emplace(node).FindFirst(); },
        [](Slot& slot, CYkPathNode&) { slot.pane.Update(slot.operation, PanelType::Selection); },
        [](Slot& slot, CYkPathNode& node) { slot.pane.RemoveNode(&node); },
        [](Slot& slot, CYkPathNode&) { slot.reference.Reset(), slot.hold.Reset(), slot.operation.RemoveAll(); },
    };

    for (int round = 0; round < 5000; ++round) {
        Slot& slot = slots[random() % std::size(slots)];
        if (CYkPathNode* node = anyNode()) {
            // Building the full name walks up to the drive, so a parent that was freed too early
            // shows here.
            ASSERT_TRUE(node->GetFullName().StartsWith("C:")) << round;
            steps[random() % std::size(steps)](slot, *node);
        } else {
            slot.reference = Node(paths[random() % std::size(paths)], PathMode::Nearest);
        }
    }
}
