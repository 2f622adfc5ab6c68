#pragma once

#include "framework/Time.h"

#include <cstdint>
#include <functional>

/// Seconds since 1 January 1970, UTC: the value of a CTime.
using SchedTime = std::int64_t;

constexpr SchedTime kNever = 0;
constexpr int kMillisecondsPerSecond = 1000;
constexpr SchedTime kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kHoursPerDay = 24;
constexpr int kDaysPerWeek = 7;
constexpr int kMonthsPerYear = 12;
constexpr SchedTime kSecondsPerHour = kMinutesPerHour * kSecondsPerMinute;
constexpr SchedTime kSecondsPerDay = kHoursPerDay * kSecondsPerHour;

/// What a calendar and a clock on the wall show, to the minute. Months and days count from 0, as in a schedule.
struct WallTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;

    /// 0 is Sunday.
    int GetWeekday() const;
    bool operator==(const WallTime&) const = default;
};

/// Answers by how many seconds the wall clock is ahead of UTC at a time.
using TimeZone = std::function<SchedTime(SchedTime)>;

SchedTime GetCurrentSchedTime();

/// The time zone of the system.
SchedTime GetLocalOffset(SchedTime time);

WallTime ToWallTime(SchedTime time, const TimeZone& zone = GetLocalOffset);

/// The time at which the wall clock shows `wall`. In an hour that the clock repeats it is the first such time that is
/// not before `notBefore`; in an hour that the clock skips it is the moment of the jump.
SchedTime FromWallTime(const WallTime& wall, SchedTime notBefore = kNever, const TimeZone& zone = GetLocalOffset);

SchedTime StartOfMinute(SchedTime time);
SchedTime StartOfDay(SchedTime time);
/// The start of the day so many days after that of `time`, however long the days between are.
SchedTime AddDays(SchedTime time, int days);

/// `month` counts from 0.
int DaysInMonth(int month, int year);

/// A blank and the hour and minute in the user's format.
CString FormatTimeOfDay(SchedTime time);
