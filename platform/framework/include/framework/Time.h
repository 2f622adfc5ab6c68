#pragma once

#include "framework/Api.h"
#include "framework/String.h"
#include "framework/Win32.h"

#include <compare>
#include <cstdint>
#include <ctime>

// A relic of 16-bit Windows that would rename CTime's function.
#undef GetCurrentTime

/// A moment, in seconds since 1970-01-01 00:00 UTC. Its calendar fields are those of the local time zone.
class FRAMEWORK_API CTime {
public:
    constexpr CTime() = default;
    constexpr explicit CTime(std::int64_t seconds) : m_seconds(seconds) {}
    explicit CTime(const FILETIME& utc);

    static CTime GetCurrentTime();

    constexpr std::int64_t GetTime() const { return m_seconds; }

    /// The calendar fields. Times before 1970 or after 3000 give those of the nearest time within these years.
    std::tm GetLocalTm() const;
    SYSTEMTIME GetLocalSystemTime() const;

    /// Formats as strftime does.
    CString Format(const char* pattern) const;

    constexpr auto operator<=>(const CTime&) const = default;

private:
    std::int64_t m_seconds = 0;
};
