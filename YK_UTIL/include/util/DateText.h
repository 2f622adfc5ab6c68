#pragma once

#include "framework/String.h"
#include "framework/Time.h"
#include "framework/Win32.h"
#include "util/Api.h"

#include <cstdint>
#include <optional>
#include <string>

/// How a locale writes a date and a time. Times are seconds since 1970 and their texts are in local time.
struct YK_UTIL_API CDateFormat {
    /// In the order of the values of LOCALE_IDATE.
    enum class Order { MonthDayYear, DayMonthYear, YearMonthDay };

    static CDateFormat FromUserLocale();

    /// Nothing for a time that the calendar cannot express.
    std::optional<CString> Format(int64_t time) const;
    /// A date without a time means the first second of that day or, without `startOfDay`, the last.
    std::optional<int64_t> Parse(const char* text, bool startOfDay) const;

    std::string dateSeparator;
    std::string timeSeparator;
    Order order = Order::MonthDayYear;
    /// Both empty on a 24-hour clock.
    std::string amText;
    std::string pmText;
};

/// Reads the user's date format for the conversions below, which read it themselves if they come first.
YK_UTIL_API void SetInternational();

/// Leaves `text` as it is for a time that the calendar cannot express.
YK_UTIL_API void ConvertDateToString(int64_t time, CString& text);
YK_UTIL_API void ConvertDateToString(const FILETIME& time, CString& text);

/// Reads what ConvertDateToString writes, the time being optional. Leaves `*time` as it is on failure.
YK_UTIL_API bool ConvertStringToDate(const char* text, CTime* time, bool startOfDay);
