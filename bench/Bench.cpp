/*
 * Runs benchmark rows as GoogleTest tests and prints the measured ratio of each beside its limit.
 * RunRow calls a row's measure function, which can use MedianRatio for the timing and AddRemark
 * for notes, both before the row is printed. The remarks and anyRowOver are shared state: RunRow
 * clears the remarks for each row, while anyRowOver stays set until main turns it into the exit
 * code.
 */
#include "bench/Bench.h"

#include "support/TestProgram.h"
#include "support/Watchdog.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

constexpr std::chrono::minutes kRowTimeout{10};

std::string remarks;
bool anyRowOver = false;

double Seconds(const std::function<void()>& work, const std::function<void()>& reset)
{
    if (reset)
        reset();
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    // With 5 values both indices are 2; with 4 they are 1 and 2, whose mean is taken. `values`
    // must not be empty.
    return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2;
}

/// Takes the place of GoogleTest's printer, so that a run without failures prints the rows and nothing else.
class FailurePrinter : public testing::EmptyTestEventListener {
    // BENCH_ROW registers the row's name as the suite; the test itself is just called "row".
    void OnTestStart(const testing::TestInfo& test) override { m_row = test.test_suite_name(); }

    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        if (result.failed())
            std::printf("%s  failed: %s\n", m_row.c_str(), result.message());
    }

    std::string m_row;
};

} // namespace

double MedianRatio(const Race& race)
{
    const std::function<void()>& resetBaseline = race.resetBaseline ? race.resetBaseline : race.reset;
    // The times of this first round are dropped.
    Seconds(race.ours, race.reset);
    Seconds(race.baseline, resetBaseline);

    std::vector<double> ours;
    std::vector<double> baseline;
    for (int round = 0; round < race.rounds; ++round) {
        ours.push_back(Seconds(race.ours, race.reset));
        baseline.push_back(Seconds(race.baseline, resetBaseline));
    }
    return Median(ours) / Median(baseline);
}

void AddRemark(const std::string& remark)
{
    remarks += "  (" + remark + ')';
}

void RunRow(const char* name, double limit, const std::function<double()>& measure)
{
    SetTestTimeout(kRowTimeout);
    remarks.clear();
    const double measured = measure();
    // The failure has been printed by FailurePrinter, and a ratio from a failed run would mean
    // nothing.
    if (testing::Test::HasFailure())
        return;
    const bool within = measured <= limit;
    anyRowOver |= !within;
    std::printf("%-18s  %5.2f  %5.2f  %s%s\n", name, measured, limit, within ? "ok" : "over", remarks.c_str());
    std::fflush(stdout);
}

int main(int argc, char** argv)
{
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    // Release hands over ownership, so the printer must be deleted here.
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new FailurePrinter);
    const int status = RunTestProgram(argc, argv);
    // A row over its limit is no test failure, so `status` alone would not show it.
    return anyRowOver ? EXIT_FAILURE : status;
}
