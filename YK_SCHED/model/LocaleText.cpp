#include "model/LocaleText.h"

#include "model/SchedTime.h"

#include <cstdlib>

namespace {

constexpr int kMaxLocaleText = 128;

/// The system counts from Monday.
LCTYPE DaysAfterMonday(int weekday)
{
    return static_cast<LCTYPE>((weekday - kMonday + kDaysPerWeek) % kDaysPerWeek);
}

} // namespace

CString GetLocaleText(LCTYPE item)
{
    char text[kMaxLocaleText];
    return GetLocaleInfoA(LOCALE_USER_DEFAULT, item, text, kMaxLocaleText) ? text : "";
}

int GetFirstWeekday()
{
    return (kMonday + std::atoi(GetLocaleText(LOCALE_IFIRSTDAYOFWEEK))) % kDaysPerWeek;
}

CString GetWeekdayName(int weekday)
{
    return GetLocaleText(LOCALE_SDAYNAME1 + DaysAfterMonday(weekday));
}

CString GetShortWeekdayName(int weekday)
{
    return GetLocaleText(LOCALE_SABBREVDAYNAME1 + DaysAfterMonday(weekday));
}
