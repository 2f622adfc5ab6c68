/*
 * Builds the large tree with shell commands, lists the folders where its marked file lies and
 * walks a tree with bare Win32 calls.
 */
#include "LargeTree.h"

#include "framework/Handle.h"
#include "support/Files.h"
#include "support/Linux.h"

#include <algorithm>

void LargeTree::Make()
{
    // The 40 upper directories and 40 times 49 lower ones make 2,000, and 50 files in each make
    // 100,000. The ten hits are renamed files, not added ones, so the total stays.
    Linux("mkdir -p top{1..40}/sub{1..49};"
          "for d in top* top*/sub*; do seq -f \"$d/Report ${d//\\//-} %g.txt\" 50; done | xargs -d '\\n' touch;"
          "for d in top{1..5} top{6..10}/sub49; do mv \"$d/Report ${d//\\//-} 1.txt\" $d/hit.log; done");
}

std::vector<std::string> LargeTree::HitFolders()
{
    std::vector<std::string> folders;
    for (int top = 1; top <= kHits; ++top)
        folders.push_back(TestPath("top" + std::to_string(top) + (top > kHits / 2 ? "\\sub49" : "")));
    // Sorted as text, which puts "top10\sub49" before "top2"; whoever compares must sort the same
    // way.
    std::ranges::sort(folders);
    return folders;
}

WalkCounts BareWalk(const std::wstring& folder)
{
    WalkCounts counts;
    WIN32_FIND_DATAW found;
    const UniqueFind search(FindFirstFileW((folder + L"\\*.*").c_str(), &found));
    if (!search)
        return counts;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            ++counts.files;
        } else if (found.cFileName[0] != L'.') {
            // The test on the first character keeps "." and ".." from recursing without end; it
            // also passes over any directory whose name begins with a dot.
            const WalkCounts below = BareWalk(folder + L'\\' + found.cFileName);
            counts.directories += 1 + below.directories;
            counts.files += below.files;
        }
    } while (FindNextFileW(search.Get(), &found));
    return counts;
}
