#include "model/LocaleText.h"

#include "framework/AnsiText.h"
#include "model/SchedTime.h"

#include <cstdlib>

namespace {

/// The system counts from Monday.
LCTYPE DaysAfterMonday(int weekday)
{
    return static_cast<LCTYPE>((weekday - kMonday + kDaysPerWeek) % kDaysPerWeek);
}

} // namespace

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
