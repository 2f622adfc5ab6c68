#pragma once

#include "util/Api.h"

#include <cstdint>

/// Dispatches the messages that wait in this thread's queue, which keeps the windows alive during long work.
/// A request to quit stays in the queue.
YK_UTIL_API void CheckMessageQueue();

/// Keeps the windows alive during long work of many small steps. A look into the queue costs about as much as reading
/// a directory entry, so it is taken by the clock, and a step costs no more than a look at the clock.
class YK_UTIL_API CTimedMessagePump {
public:
    /// Often enough that neither painting nor a key waits noticeably.
    static constexpr uint64_t kIntervalMilliseconds = 50;

    /// True at the first call, then once the interval has passed since the last pump.
    bool IsDue() const;
    /// Dispatches what waits, as CheckMessageQueue does, and starts the next interval.
    void Pump();

private:
    uint64_t m_next = 0;
};
