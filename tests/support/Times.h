/*
 * Builds local times from calendar fields and turns them into FILETIMEs.
 */
#pragma once

#include "framework/Time.h"

/// A moment of the local time zone.
inline CTime LocalTime(int year, int month, int day, int hour, int minute, int second)
{
    std::tm fields{second, minute, hour, day, month - 1, year - 1900};
    // Lets the library work out whether daylight saving time applies.
    fields.tm_isdst = -1;
    return CTime(_mktime64(&fields));
}

inline FILETIME ToFileTime(CTime time)
{
    constexpr uint64_t kTicksPerSecond = 10'000'000;
    // Seconds since the zero FILETIME, so 1 second gives 10,000,000 ticks.
    const uint64_t ticks = (time.GetTime() - CTime(FILETIME{}).GetTime()) * kTicksPerSecond;
    return {static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}
