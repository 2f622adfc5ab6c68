#pragma once

#include <chrono>
#include <functional>

/// Generous, because only a failing test waits this long and the machine may be busy.
constexpr std::chrono::seconds kWaitTimeout{20};

/// Handles this thread's pending messages as the application's loop would, idle work included.
void PumpMessages();

/// Pumps messages until `condition` holds; false if it still does not after the time-out.
[[nodiscard]] bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout = kWaitTimeout);

/// Waits until `actual` equals `expected`, and fails the test with both values if it never does.
#define EXPECT_SOON_EQ(actual, expected)                                                                               \
    if (WaitFor([&] { return (actual) == (expected); })) {                                                             \
    } else                                                                                                             \
        EXPECT_EQ(actual, expected)

#define EXPECT_SOON(condition) EXPECT_TRUE(WaitFor([&] { return static_cast<bool>(condition); })) << #condition
#define ASSERT_SOON(condition) ASSERT_TRUE(WaitFor([&] { return static_cast<bool>(condition); })) << #condition
