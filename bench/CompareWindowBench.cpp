#include "Bench.h"

#include "compare/LineDiff.h"
#include "resources/Commands.h"
#include "resources/CompareIds.h"
#include "support/Dialogs.h"
#include "support/Files.h"
#include "support/PanelsTest.h"
#include "support/Watchdog.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

constexpr int kLineCount = 100'000;
/// Each of these shared lines goes to the end of the second text.
constexpr int kMovedPeriod = 100;
constexpr int kRounds = 3;

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// Writes the first text, an identical copy and a second text in which every other line has been rewritten and every
/// hundredth of the lines that stay has gone to the end. Answers how many lines differ in both together.
int WriteTexts()
{
    std::string first;
    std::string second;
    std::string moved;
    int changed = 0;
    for (int line = 0; line < kLineCount; ++line) {
        const std::string text = std::to_string(line) + " The quick brown fox jumps over the lazy dog\r\n";
        first += text;
        if (line % 2 == 0) {
            second += "changed " + text;
            changed += 2;
        } else if (line % kMovedPeriod == 1) {
            moved += text;
            changed += 2;
        } else {
            second += text;
        }
    }
    WriteTestFile("first.txt", first);
    WriteTestFile("copy.txt", first);
    WriteTestFile("second.txt", second + moved);
    return changed;
}

/// How long the engine alone takes to compare two of the files.
double TimeEngine(const char* first, const char* second)
{
    const std::string firstText = ReadTestFile(first);
    const std::string secondText = ReadTestFile(second);
    const auto start = Clock::now();
    CLineDiff::Run(firstText, secondText, {});
    return SecondsSince(start);
}

} // namespace

/// The whole of a comparison in the window, from the two names typed to both panes filled and coloured, against the
/// same for the first text and an identical copy of it.
BENCH_ROW(PanelsTest, "compare-window", 2)
{
    SetTestTimeout(std::chrono::minutes(20));
    WriteTestFile("a.txt", "a");
    WriteTestFile("b.txt", "b");
    const int changed = WriteTexts();
    std::vector<double> ours;
    std::vector<double> baseline;
    ExpectDialog("Compare Files", [&](Window dialog) {
        const auto compare = [&](const char* first, const char* second) {
            dialog.Item(IDC_COMPARE_FIRST_NAME).SetText(TestPath(first));
            dialog.Item(IDC_COMPARE_SECOND_NAME).SetText(TestPath(second));
            const auto start = Clock::now();
            dialog.Item(IDC_COMPARE_RUN).Click();
            return SecondsSince(start);
        };
        for (int round = 0; round < kRounds; ++round) {
            compare("a.txt", "b.txt");
            baseline.push_back(compare("first.txt", "copy.txt"));
            EXPECT_EQ(dialog.Item(IDC_COMPARE_STATUS).Text(), "No lines differ.");
            compare("a.txt", "b.txt");
            ours.push_back(compare("first.txt", "second.txt"));
            EXPECT_EQ(dialog.Item(IDC_COMPARE_STATUS).Text(), FormatText("%d differing lines.", changed).Str());
        }
        dialog.Close();
    });
    Main().SendCommand(ID_COMMANDS_COMPARE_FILES);

    const double engine = TimeEngine("first.txt", "second.txt");
    const double engineOnCopy = TimeEngine("first.txt", "copy.txt");
    char remark[128];
    std::snprintf(remark, sizeof remark, "%.1f s against %.1f s; of these the engine %.1f s and %.1f s", Median(ours),
                  Median(baseline), engine, engineOnCopy);
    AddRemark(remark);
    return Median(ours) / Median(baseline);
}
