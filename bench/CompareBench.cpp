#include "Bench.h"

#include "compare/LineDiff.h"
#include "support/Files.h"
#include "support/Linux.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

constexpr int kChanges = 100;
constexpr int kLineCount = 100'000;
constexpr int kRounds = 5;

std::string LineOf(int line)
{
    return std::to_string(line) + " The quick brown fox jumps over the lazy dog\r\n";
}

/// The work of comparing two texts in which `kChanges` lines, evenly spread, have been rewritten, and the second line
/// has been moved to the end. The move keeps the shared lines from coming in the same order, so the search must run.
std::function<void()> ComparisonOf(int lineCount)
{
    std::string first;
    std::string second;
    for (int line = 0; line < lineCount; ++line) {
        const std::string text = LineOf(line);
        first += text;
        if (line != 1)
            second += line % (lineCount / kChanges) == 0 ? "changed " + text : text;
    }
    second += LineOf(1);
    return [first, second] {
        for (const CLineDiff::Lines& lines : CLineDiff::Run(first, second, {}))
            EXPECT_EQ(std::ranges::count(lines, true, &CDiffLine::changed), kChanges + 1);
    };
}

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2;
}

/// How the second of two files of `kLineCount` lines, with a blank line after every nine, differs from the first.
struct Changes {
    /// Every `period`th line that is not blank is rewritten.
    int period = 1;
    bool rewriteBlankLines = false;
    /// How many of the lines that stay, evenly spread, move to the end, in their order. Lines of an even period stay
    /// and are not blank.
    int moved = 0;
};

/// Writes the two files and answers how many lines of each differ.
int WriteFiles(const Changes& changes)
{
    std::string first;
    std::string second;
    std::string end;
    int changed = changes.moved;
    for (int line = 0; line < kLineCount; ++line) {
        const bool blank = line % 10 == 9;
        const std::string text = blank ? "\r\n" : LineOf(line);
        first += text;
        const bool rewrite = blank ? changes.rewriteBlankLines : line % changes.period == 0;
        const bool move = changes.moved > 0 && line % (kLineCount / changes.moved) == 1;
        (move ? end : second) += rewrite ? "changed " + text : text;
        changed += rewrite;
    }
    WriteTestFile("first.txt", first);
    WriteTestFile("second.txt", second + end);
    return changed;
}

/// How long `diff` takes to compare the two files, by its own clock: the shell's leaves out the start of the shell
/// through Wine, which is not the judge's work.
double TimeDiff()
{
    const std::string nanoseconds =
        Linux("start=$(date +%s%N); diff first.txt second.txt >/dev/null || true; echo $(($(date +%s%N) - start))");
    return std::stod(nanoseconds) / 1e9;
}

/// How long comparing the files written by `WriteFiles` from the files on takes against how long `diff` takes.
double RaceAgainstDiff(const Changes& changes)
{
    const int changed = WriteFiles(changes);
    const auto compare = [changed] {
        const auto start = std::chrono::steady_clock::now();
        for (const CLineDiff::Lines& lines : CLineDiff::Run(ReadTestFile("first.txt"), ReadTestFile("second.txt"), {}))
            EXPECT_EQ(std::ranges::count(lines, true, &CDiffLine::changed), changed);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const auto diff = TimeDiff;
    compare();
    diff();
    std::vector<double> ours;
    std::vector<double> baseline;
    for (int round = 0; round < kRounds; ++round) {
        ours.push_back(compare());
        baseline.push_back(diff());
    }
    return Median(ours) / Median(baseline);
}

} // namespace

BENCH_ROW(testing::Test, "diff-growth", 2.5)
{
    return MedianRatio({.ours = ComparisonOf(200'000), .baseline = ComparisonOf(100'000), .rounds = 9});
}

/// The largest of the ratios of four cases: every line rewritten; every other line; and every other line with one
/// and with 1,000 of the lines that stay moved to the end, so that the shared lines no longer come in the same order.
BENCH_ROW(testing::Test, "compare-changed", 5)
{
    const double everyLine = RaceAgainstDiff({.period = 1, .rewriteBlankLines = true});
    const double everyOtherLine = RaceAgainstDiff({.period = 2});
    const double oneMoved = RaceAgainstDiff({.period = 2, .moved = 1});
    const double manyMoved = RaceAgainstDiff({.period = 2, .moved = 1000});
    char remark[128];
    std::snprintf(remark, sizeof remark,
                  "every line %.2f, every other line %.2f, with one moved %.2f, 1,000 moved %.2f", everyLine,
                  everyOtherLine, oneMoved, manyMoved);
    AddRemark(remark);
    return std::max({everyLine, everyOtherLine, oneMoved, manyMoved});
}
