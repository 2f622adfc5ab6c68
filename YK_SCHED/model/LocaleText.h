#pragma once

#include "framework/String.h"

// Weekdays count from 0 for Sunday, as in a schedule.
constexpr int kSunday = 0;
constexpr int kMonday = 1;

/// The day with which the user's week begins.
int GetFirstWeekday();
CString GetWeekdayName(int weekday);
CString GetShortWeekdayName(int weekday);
