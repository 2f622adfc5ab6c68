/*
 * Keeps a moment as seconds since the start of 1970, UTC, and gives it out as local calendar
 * fields or text. Both outputs go through GetLocalTm, so they share its limits.
 */
#include "framework/Time.h"

#include "framework/Bytes.h"

#include <algorithm>

namespace {

constexpr int kTmFirstYear = 1900;
constexpr std::int64_t kStartOfYear3000 = 32'503'680'000;
constexpr std::int64_t kSecondsFrom1601To1970 = 11'644'473'600;
constexpr std::uint64_t kTicksPerSecond = 10'000'000;
constexpr std::size_t kMaxFormattedSize = 1024;

} // namespace

CTime::CTime(const FILETIME& utc)
{
    // A FILETIME counts ticks of 100 nanoseconds from 1601. Division drops the fraction of a
    // second; earlier moments than 1970 come out negative.
    const std::uint64_t ticks = JoinHalves(utc.dwHighDateTime, utc.dwLowDateTime);
    m_seconds = static_cast<std::int64_t>(ticks / kTicksPerSecond) - kSecondsFrom1601To1970;
}

CTime CTime::GetCurrentTime()
{
    return CTime(::_time64(nullptr));
}

std::tm CTime::GetLocalTm() const
{
    // The runtime refuses negative times and those after the year 3000. A moment in 1950 is
    // therefore shown as the start of 1970, while m_seconds stays as it is.
    const __time64_t seconds = std::clamp<std::int64_t>(m_seconds, 0, kStartOfYear3000);
    std::tm fields{};
    ::_localtime64_s(&fields, &seconds);
    return fields;
}

SYSTEMTIME CTime::GetLocalSystemTime() const
{
    const std::tm fields = GetLocalTm();
    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(fields.tm_year + kTmFirstYear);
    time.wMonth = static_cast<WORD>(fields.tm_mon + 1);
    time.wDayOfWeek = static_cast<WORD>(fields.tm_wday);
    time.wDay = static_cast<WORD>(fields.tm_mday);
    time.wHour = static_cast<WORD>(fields.tm_hour);
    time.wMinute = static_cast<WORD>(fields.tm_min);
    time.wSecond = static_cast<WORD>(fields.tm_sec);
    return time;
}

CString CTime::Format(const char* pattern) const
{
    const std::tm fields = GetLocalTm();
    char text[kMaxFormattedSize];
    // strftime returns 0 if the result does not fit, which makes the string empty.
    return CString(text, std::strftime(text, sizeof text, pattern, &fields));
}
