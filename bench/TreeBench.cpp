#include "Bench.h"

#include "framework/Handle.h"
#include "support/HostAppTest.h"
#include "support/Linux.h"
#include "tree/DirectoryTree.h"
#include "tree/TreeCache.h"
#include "util/MessageQueue.h"

namespace {

constexpr int kDirectoryCount = 500;

/// Answers how many directories lie below `path`.
int Walk(const CString& path)
{
    int count = 0;
    WIN32_FIND_DATAA found;
    const UniqueFind search(FindFirstFileA(path + "\\*.*", &found));
    do {
        CheckMessageQueue();
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && found.cFileName[0] != '.')
            count += 1 + Walk(path + '\\' + found.cFileName);
    } while (FindNextFileA(search.Get(), &found));
    return count;
}

/// From no cache file to the filled list, the progress dialog included.
void ScanTree()
{
    CWnd parent;
    parent.CreateEx({.style = static_cast<LONG>(WS_POPUP), .lpszClass = WC_STATIC});
    CTreeListBox list;
    list.Create(parent);
    CDirectoryTree tree(list);
    tree.SelectPath("E:\\");
    EXPECT_EQ(list.GetCount(), kDirectoryCount + 1);
}

} // namespace

BENCH_ROW(HostAppTest, "tree-scan", 1.5)
{
    const TestDrive drive('E');
    Linux("mkdir -p top{1..20}/sub{1..24}; for d in top* top*/sub*; do touch $d/file{1..100}.txt; done");
    return MedianRatio({.ours = ScanTree,
                        .baseline = [] { EXPECT_EQ(Walk("E:"), kDirectoryCount); },
                        .reset = [] { CTreeCache('E').Delete(); }});
}
