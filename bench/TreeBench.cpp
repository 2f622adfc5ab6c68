/*
 * Sets a scan of drive E into the directory tree's list against a bare walk of the same drive. The
 * reset deletes the cache file, so that the scan has to read the directories themselves.
 */
#include "Bench.h"
#include "LargeTree.h"

#include "support/HostAppTest.h"
#include "support/Linux.h"
#include "tree/DirectoryTree.h"
#include "tree/TreeCache.h"

namespace {

/// From no cache file to the filled list, the progress dialog included.
void ScanTree()
{
    CWnd parent;
    parent.CreateEx({.style = static_cast<LONG>(WS_POPUP), .lpszClass = WC_STATIC});
    CTreeListBox list;
    list.Create(parent);
    CDirectoryTree tree(list);
    tree.SelectPath("E:\\");
    // One line for each of the 2,000 directories and one for the root.
    EXPECT_EQ(list.GetCount(), LargeTree::kDirectories + 1);
}

} // namespace

BENCH_ROW(HostAppTest, "tree-scan", 1.5)
{
    // Drive E shows the test's folder, where Make puts the tree, and has to last until both sides
    // have run.
    const TestDrive drive('E');
    LargeTree::Make();
    const WalkCounts all{LargeTree::kDirectories, LargeTree::kFiles};
    return MedianRatio({.ours = ScanTree,
                        .baseline = [&] { EXPECT_EQ(BareWalk(L"E:"), all); },
                        .reset = [] { CTreeCache('E').Delete(); }});
}
