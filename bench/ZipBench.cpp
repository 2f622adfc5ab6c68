/*
 * Sets listing a zip archive folder by folder through the object manager against listing the same
 * 20,000 files in a directory. Both sides run the same code and differ only in the name they open,
 * so the ratio shows what the archive adds.
 */
#include "Bench.h"

#include "obj/ObjectManager.h"
#include "obj/PanelList.h"
#include "support/Files.h"
#include "support/HostAppTest.h"
#include "support/Linux.h"

namespace {

constexpr size_t kFileCount = 20'000;

/// Lists a directory and all below it as a pane would, and answers the number of files.
size_t ListTree(CYkPathNode& directory)
{
    CPanelList list;
    EXPECT_TRUE(directory.GetPanelList(list));
    size_t files = 0;
    for (const PanelItem& item : list) {
        if (item.node->Object()->IsFile())
            ++files;
        else if (!item.node->Object()->IsParentEntry())
            files += ListTree(*item.node);
    }
    return files;
}

void OpenAndList(const char* name)
{
    const NodeRef top =
        GetObjectManager()->AddNewObject(TestPath(name).c_str(), PathMode::Existing, NodeKind::Directory);
    ASSERT_TRUE(top);
    EXPECT_EQ(ListTree(*top), kFileCount);
}

} // namespace

BENCH_ROW(HostAppTest, "zip-list", 2.0)
{
    // 200 folders with 100 documents each make the 20,000 files. Zipping from inside "tree" keeps
    // that name out of the archive, so both sides begin at the same level.
    Linux("mkdir tree; cd tree; mkdir folder{1..200}; echo folder{1..200}/document{1..100}.txt | xargs touch;"
          "zip -qr ../tree.zip .");
    return MedianRatio({.ours = [] { OpenAndList("tree.zip"); }, .baseline = [] { OpenAndList("tree"); }});
}
