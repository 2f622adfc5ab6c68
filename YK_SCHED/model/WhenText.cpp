/*
 * Words a time as a day and a time of day, in the user's formats, with "today" in place of the
 * date where it applies.
 */
#include "model/WhenText.h"

#include "res/SchedIds.h"

namespace {

constexpr int kMaxDateText = 128;

} // namespace

CString GetWhenText(SchedTime time, WhenForm form, SchedTime now)
{
    if (time == kNever)
        return LoadText(IDS_NEVER);
    const bool isShort = form == WhenForm::Short;
    CString day;
    // Compares local days, not distances: 23:59 and 00:01 are two minutes apart but not the same
    // day.
    if (StartOfDay(time) == StartOfDay(now))
        day = LoadText(isShort ? IDS_TODAY : IDS_TODAY_IN_SENTENCE);
    else
        day = (isShort ? CString() : LoadText(IDS_ON_DATE)) + FormatDate(time, DATE_SHORTDATE);
    return day + LoadText(IDS_AT_TIME) + FormatTimeOfDay(time);
}

CString FormatDate(SchedTime time, DWORD format)
{
    const SYSTEMTIME date = CTime(time).GetLocalSystemTime();
    // Starts out empty, so that a failed call yields an empty text.
    char text[kMaxDateText] = "";
    GetDateFormatA(LOCALE_USER_DEFAULT, format, &date, nullptr, text, kMaxDateText);
    return text;
}
