#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

/// Two ways to do one job. They take turns, so that a busy machine slows both alike.
struct Race {
    std::function<void()> ours;
    std::function<void()> baseline;
    std::function<void()> reset;         ///< optional and not timed: runs before each turn of either
    int rounds = 5;                      ///< after one that warms the caches
    std::function<void()> resetBaseline; ///< optional and not timed: runs in the place of `reset` for the baseline
};

/// The median time of `ours` divided by that of `baseline`.
double MedianRatio(const Race& race);

/// Adds a remark to the end of the row being measured.
void AddRemark(const std::string& remark);

/// Defines a row, whose body answers the measured ratio. It runs like a test of `Fixture` (`testing::Test` for none),
/// with all of the tests' support; a failed expectation fails the row.
///
///     BENCH_ROW(HostAppTest, "objects-list", 1.5)
///     {
///         Linux("seq 50000 | xargs touch");
///         return MedianRatio({.ours = ListPanel, .baseline = FindLoop});
///     }
#define BENCH_ROW(Fixture, name, limit) BENCH_ROW_CLASS(GTEST_CONCAT_TOKEN_(Row, __LINE__), Fixture, name, limit)

#define BENCH_ROW_CLASS(Row, Fixture, name, limit)                                                                     \
    namespace {                                                                                                        \
    class Row : public Fixture {                                                                                       \
        double Measure();                                                                                              \
        void TestBody() override                                                                                       \
        {                                                                                                              \
            RunRow(name, limit, [this] { return Measure(); });                                                         \
        }                                                                                                              \
    };                                                                                                                 \
    const auto* const                                                                                                  \
        GTEST_CONCAT_TOKEN_(registered, Row) = testing::RegisterTest(name, "row", nullptr, nullptr, __FILE__,          \
                                                                     __LINE__, []() -> Fixture* { return new Row; });  \
    }                                                                                                                  \
    double Row::Measure()

void RunRow(const char* name, double limit, const std::function<double()>& measure);
