#pragma once

#include "framework/String.h"

#include <optional>

struct ClockTime {
    int hour = 0;
    int minute = 0;

    bool operator==(const ClockTime&) const = default;
};

/// How a time of day is written for editing. Whatever `Format` writes, `Parse` reads.
struct ClockFormat {
    static constexpr const char* kAm = "AM";
    static constexpr const char* kPm = "PM";

    bool hasTwelveHours = false;
    CString am = kAm;
    CString pm = kPm;

    static ClockFormat OfUser();

    CString Format(ClockTime time) const;
    /// Reads "19:05" and "7:05 pm" in any format, and the format's own words for the halves of the day.
    std::optional<ClockTime> Parse(CString text) const;
};
