#pragma once

#include "framework/Api.h"
#include "framework/String.h"
#include "framework/Win32.h"

#include <compare>
#include <cstdint>
#include <ctime>
#include <optional>

// A relic of 16-bit Windows that would rename CTime's function.
#undef GetCurrentTime

/// A length of time in seconds.
class CTimeSpan {
public:
    static constexpr int kSecondsPerMinute = 60;
    static constexpr int kMinutesPerHour = 60;
    static constexpr int kHoursPerDay = 24;

    constexpr CTimeSpan() = default;
    constexpr explicit CTimeSpan(std::int64_t seconds) : m_seconds(seconds) {}
    constexpr CTimeSpan(std::int64_t days, int hours, int minutes, int seconds)
        : m_seconds(((days * kHoursPerDay + hours) * kMinutesPerHour + minutes) * kSecondsPerMinute + seconds)
    {
    }

    constexpr std::int64_t GetTotalSeconds() const { return m_seconds; }
    constexpr std::int64_t GetTotalMinutes() const { return m_seconds / kSecondsPerMinute; }
    constexpr std::int64_t GetTotalHours() const { return GetTotalMinutes() / kMinutesPerHour; }
    constexpr std::int64_t GetDays() const { return GetTotalHours() / kHoursPerDay; }
    constexpr int GetHours() const { return static_cast<int>(GetTotalHours() % kHoursPerDay); }
    constexpr int GetMinutes() const { return static_cast<int>(GetTotalMinutes() % kMinutesPerHour); }
    constexpr int GetSeconds() const { return static_cast<int>(m_seconds % kSecondsPerMinute); }

    constexpr CTimeSpan operator+(CTimeSpan other) const { return CTimeSpan(m_seconds + other.m_seconds); }
    constexpr CTimeSpan operator-(CTimeSpan other) const { return CTimeSpan(m_seconds - other.m_seconds); }
    constexpr auto operator<=>(const CTimeSpan&) const = default;

private:
    std::int64_t m_seconds = 0;
};

/// A moment, in seconds since 1970-01-01 00:00 UTC. Its calendar fields are those of the local time zone.
class FRAMEWORK_API CTime {
public:
    constexpr CTime() = default;
    constexpr explicit CTime(std::int64_t seconds) : m_seconds(seconds) {}
    explicit CTime(const FILETIME& utc);
    /// As `FromLocal`, with the time -1 where that answers nothing.
    CTime(int year, int month, int day, int hour, int minute, int second);

    /// Fields beyond their range carry over, so day 32 of January is 1 February. Nothing for a time that the C library
    /// cannot express, such as one before 1970.
    static std::optional<CTime> FromLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static CTime GetCurrentTime();

    constexpr std::int64_t GetTime() const { return m_seconds; }
    FILETIME ToFileTime() const;

    /// The calendar fields. Times before 1970 or after 3000 give those of the nearest time within these years.
    std::tm GetLocalTm() const;
    SYSTEMTIME GetLocalSystemTime() const;
    int GetYear() const { return GetLocalSystemTime().wYear; }
    int GetMonth() const { return GetLocalSystemTime().wMonth; }
    int GetDay() const { return GetLocalTm().tm_mday; }
    int GetHour() const { return GetLocalTm().tm_hour; }
    int GetMinute() const { return GetLocalTm().tm_min; }
    int GetSecond() const { return GetLocalTm().tm_sec; }
    /// 1 is Sunday, 7 Saturday.
    int GetDayOfWeek() const { return GetLocalTm().tm_wday + 1; }

    /// Formats as strftime does.
    CString Format(const char* pattern) const;

    constexpr CTime operator+(CTimeSpan span) const { return CTime(m_seconds + span.GetTotalSeconds()); }
    constexpr CTime operator-(CTimeSpan span) const { return CTime(m_seconds - span.GetTotalSeconds()); }
    constexpr CTimeSpan operator-(CTime other) const { return CTimeSpan(m_seconds - other.m_seconds); }
    constexpr CTime& operator+=(CTimeSpan span) { return *this = *this + span; }
    constexpr CTime& operator-=(CTimeSpan span) { return *this = *this - span; }
    constexpr auto operator<=>(const CTime&) const = default;

private:
    std::int64_t m_seconds = 0;
};
