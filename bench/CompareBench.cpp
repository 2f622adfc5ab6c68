#include "Bench.h"

#include "compare/LineDiff.h"

#include <algorithm>

namespace {

constexpr int kChanges = 100;

/// The work of comparing two texts in which `kChanges` lines, evenly spread, have been rewritten.
std::function<void()> ComparisonOf(int lineCount)
{
    std::string first;
    std::string second;
    for (int line = 0; line < lineCount; ++line) {
        const std::string text = std::to_string(line) + " The quick brown fox jumps over the lazy dog\r\n";
        first += text;
        second += line % (lineCount / kChanges) == 0 ? "changed " + text : text;
    }
    return [first, second] {
        for (const CLineDiff::Lines& lines : CLineDiff::Run(first, second, {}))
            EXPECT_EQ(std::ranges::count(lines, true, &CDiffLine::changed), kChanges);
    };
}

} // namespace

BENCH_ROW(testing::Test, "diff-growth", 2.5)
{
    return MedianRatio({.ours = ComparisonOf(200'000), .baseline = ComparisonOf(100'000), .rounds = 9});
}
