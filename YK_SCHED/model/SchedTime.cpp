/*
 * Converts between UTC seconds and what the calendar and the clock show, in the system's time zone
 * unless the caller passes another. Both directions ask the TimeZone function for an offset.
 * ToWallTime can just add it, but FromWallTime has to test candidates, because the offset depends
 * on the time that it is looking for. StartOfDay goes through both conversions, and AddDays builds
 * on StartOfDay.
 */
#include "model/SchedTime.h"

#include <chrono>

namespace {

constexpr int kMaxTimeText = 80;

std::chrono::sys_days GetDate(const WallTime& wall)
{
    // The chrono calendar counts months and days from 1, so {2024, 0, 30} becomes 31 January 2024.
    return std::chrono::year(wall.year) / (wall.month + 1) / (wall.day + 1);
}

/// The time that `wall` would be in UTC.
SchedTime CountSeconds(const WallTime& wall)
{
    return GetDate(wall).time_since_epoch().count() * kSecondsPerDay + wall.hour * kSecondsPerHour +
           wall.minute * kSecondsPerMinute;
}

} // namespace

int WallTime::GetWeekday() const
{
    return static_cast<int>(std::chrono::weekday(GetDate(*this)).c_encoding());
}

SchedTime GetCurrentSchedTime()
{
    return CTime::GetCurrentTime().GetTime();
}

SchedTime GetLocalOffset(SchedTime time)
{
    const SYSTEMTIME local = CTime(time).GetLocalSystemTime();
    // Reads the local clock as if it were UTC; what it is ahead by is the offset. At time 0 in a
    // zone one hour ahead the clock shows 01:00:00, which gives 3600 - 0. WallTime has no seconds,
    // so they are added here; without them the offset would be up to 59 seconds short.
    return CountSeconds({local.wYear, local.wMonth - 1, local.wDay - 1, local.wHour, local.wMinute}) + local.wSecond -
           time;
}

WallTime ToWallTime(SchedTime time, const TimeZone& zone)
{
    const std::chrono::sys_seconds local{std::chrono::seconds(time + zone(time))};
    // Rounding down rather than towards zero keeps the clock part from 0 to 24 hours for times
    // before 1970 too.
    const auto midnight = std::chrono::floor<std::chrono::days>(local);
    const std::chrono::year_month_day date(midnight);
    const std::chrono::hh_mm_ss clock(local - midnight);
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())) - 1,
            static_cast<int>(static_cast<unsigned>(date.day())) - 1, static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count())};
}

SchedTime FromWallTime(const WallTime& wall, SchedTime notBefore, const TimeZone& zone)
{
    const SchedTime shown = CountSeconds(wall);
    // The offsets a day earlier and a day later are those on either side of a clock change near
    // `wall`; on other days they are equal.
    const SchedTime byOldOffset = shown - zone(shown - kSecondsPerDay);
    const SchedTime byNewOffset = shown - zone(shown + kSecondsPerDay);
    // When 02:30 is repeated as the offset falls from 2 hours to 1, the old offset gives 00:30 UTC
    // and the new one 01:30 UTC. The earlier time wins unless it lies before `notBefore`.
    if (byOldOffset >= notBefore && byOldOffset + zone(byOldOffset) == shown)
        return byOldOffset;

    SchedTime time = byNewOffset;
    // This loop runs for a skipped time. If the offset rises from 1 hour to 2 at 01:00 UTC, a wall
    // time of 02:30 starts at 00:30 UTC, which shows 01:30, and steps on to 01:00 UTC, which shows
    // 03:00.
    while (time + zone(time) < shown)
        time += kSecondsPerMinute;
    return time;
}

SchedTime StartOfMinute(SchedTime time)
{
    return time - time % kSecondsPerMinute;
}

SchedTime StartOfDay(SchedTime time)
{
    const WallTime wall = ToWallTime(time);
    return FromWallTime({wall.year, wall.month, wall.day});
}

SchedTime AddDays(SchedTime time, int days)
{
    // The extra half day aims at the middle of the target day, so that an hour gained or lost on
    // the way cannot lead to a neighbouring day. One day on from the start of a 23-hour day, the
    // sum is 13:00 of the next day, which is then cut back to its start.
    return StartOfDay(StartOfDay(time) + days * kSecondsPerDay + kSecondsPerDay / 2);
}

int DaysInMonth(int month, int year)
{
    const auto lastDay = std::chrono::year(year) / (month + 1) / std::chrono::last;
    return static_cast<int>(static_cast<unsigned>(lastDay.day()));
}

CString FormatTimeOfDay(SchedTime time)
{
    const SYSTEMTIME clock = CTime(time).GetLocalSystemTime();
    char text[kMaxTimeText] = "";
    GetTimeFormatA(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &clock, nullptr, text, kMaxTimeText);
    return CString(" ") + text;
}
