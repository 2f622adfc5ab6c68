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

/// Writes two files in which every `period`th line has been rewritten, with a blank line after every ten that stays,
/// and answers how many lines differ.
int WriteChangedFiles(int period)
{
    std::string first;
    std::string second;
    int rewritten = 0;
    for (int line = 0; line < kLineCount; ++line) {
        const std::string text = line % 10 == 9 ? "\r\n" : LineOf(line);
        first += text;
        const bool rewrite = line % 10 != 9 && line % period == 0;
        second += rewrite ? "changed " + text : text;
        rewritten += rewrite;
    }
    WriteTestFile("first.txt", first);
    WriteTestFile("second.txt", second);
    return rewritten;
}

/// How long `diff` takes to compare the two files, by its own clock: the shell's leaves out the start of the shell
/// through Wine, which is not the judge's work.
double TimeDiff()
{
    const std::string nanoseconds =
        Linux("start=$(date +%s%N); diff first.txt second.txt >/dev/null || true; echo $(($(date +%s%N) - start))");
    return std::stod(nanoseconds) / 1e9;
}

/// How long comparing the files written by `WriteChangedFiles` from the files on takes against how long `diff` takes.
double RaceAgainstDiff(int period)
{
    const int rewritten = WriteChangedFiles(period);
    const auto compare = [rewritten] {
        const auto start = std::chrono::steady_clock::now();
        for (const CLineDiff::Lines& lines : CLineDiff::Run(ReadTestFile("first.txt"), ReadTestFile("second.txt"), {}))
            EXPECT_EQ(std::ranges::count(lines, true, &CDiffLine::changed), rewritten);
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

/// The larger of two ratios: every line rewritten, and every other line.
BENCH_ROW(testing::Test, "compare-changed", 5)
{
    const double everyLine = RaceAgainstDiff(1);
    const double everyOtherLine = RaceAgainstDiff(2);
    char remark[64];
    std::snprintf(remark, sizeof remark, "every line %.2f, every other line %.2f", everyLine, everyOtherLine);
    AddRemark(remark);
    return std::max(everyLine, everyOtherLine);
}
