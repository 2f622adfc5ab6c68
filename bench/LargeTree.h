#pragma once

#include <string>
#include <vector>

/// A tree of the size that users have: 2,000 directories, forty with forty-nine each, and fifty files in each. Every
/// name is given once, but for "hit.log", which ten directories hold: five of the forty and the last one below each
/// of five others.
struct LargeTree {
    static constexpr int kDirectories = 2'000;
    static constexpr int kFiles = 100'000;
    static constexpr int kHits = 10;

    /// In the test's folder, made from the Linux side, where it takes a second or two.
    static void Make();
    /// The full paths of the directories that hold "hit.log", sorted.
    static std::vector<std::string> HitFolders();
};

struct WalkCounts {
    int directories = 0;
    int files = 0;

    bool operator==(const WalkCounts&) const = default;
};

/// The floor: FindFirstFileW and FindNextFileW through a folder and everything below it, and nothing else.
WalkCounts BareWalk(const std::wstring& folder);
