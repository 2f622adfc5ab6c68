#pragma once

#include <chrono>
#include <thread>

constexpr std::chrono::seconds kDefaultTestTimeout{90};

/// Lets the running test take this long from now on.
void SetTestTimeout(std::chrono::seconds timeout);

/// Keeps a test program from hanging: answers message boxes, and ends the program with a report when it crashes or
/// when a test runs out of time.
class Watchdog {
public:
    Watchdog();

private:
    std::jthread m_thread;
};
