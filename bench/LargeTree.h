#pragma once

#include <string>

/// A tree of the size that users have: 2,000 directories, forty with forty-nine each, and fifty files in each. Every
/// name is given once, but for "hit.log", which ten of the forty hold.
struct LargeTree {
    static constexpr int kDirectories = 2'000;
    static constexpr int kFiles = 100'000;
    static constexpr int kHits = 10;

    /// In the test's folder, made from the Linux side, where it takes a second or two.
    static void Make();
};

struct WalkCounts {
    int directories = 0;
    int files = 0;

    bool operator==(const WalkCounts&) const = default;
};

/// The floor: FindFirstFileW and FindNextFileW through a folder and everything below it, and nothing else.
WalkCounts BareWalk(const std::wstring& folder);
