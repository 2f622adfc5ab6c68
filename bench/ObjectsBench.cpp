/*
 * Sets listing a directory of 50,000 files through the object manager against a bare find loop
 * over the same directory. Each side checks its number of entries, so neither can be quick by
 * leaving some out.
 */
#include "Bench.h"

#include "framework/Handle.h"
#include "obj/ObjectManager.h"
#include "obj/PanelList.h"
#include "support/Files.h"
#include "support/Linux.h"

namespace {

constexpr size_t kFileCount = 50'000;
constexpr size_t kEntryCount = kFileCount + 2; // with "." and ".."

void ListObjects()
{
    const NodeRef directory =
        GetObjectManager()->AddNewObject(TestFolder().c_str(), PathMode::Existing, NodeKind::Directory);
    CPanelList list;
    EXPECT_TRUE(directory->GetPanelList(list));
    // The panel list holds only one of the two dot entries: 50,001 against the 50,002 of the bare
    // loop.
    EXPECT_EQ(list.GetSize(), kEntryCount - 1);
}

void RunFindLoop()
{
    WIN32_FIND_DATAA found;
    const UniqueFind search(FindFirstFileA(TestPath("*.*").c_str(), &found));
    // FindFirstFileA has already delivered one entry.
    size_t count = 1;
    while (FindNextFileA(search.Get(), &found))
        ++count;
    EXPECT_EQ(count, kEntryCount);
}

} // namespace

BENCH_ROW(testing::Test, "objects-list", 1.5)
{
    Linux(FormatText("seq -f 'Quarterly report %%05g.txt' %u | xargs -d '\\n' touch", kFileCount).View());
    return MedianRatio({.ours = ListObjects, .baseline = RunFindLoop});
}
