#include "model/ClockText.h"

#include "framework/AnsiText.h"
#include "model/LocaleText.h"
#include "model/SchedTime.h"

#include <charconv>

namespace {

constexpr int kHalfDay = kHoursPerDay / 2;

/// Takes the digits at the start of the text, and the blanks after them.
std::optional<int> TakeNumber(CString& text)
{
    const char* start = text;
    int number = 0;
    const auto [end, error] = std::from_chars(start, start + text.GetLength(), number);
    if (error != std::errc() || *start == '-')
        return std::nullopt;
    text = CString(end).TrimLeft();
    return number;
}

} // namespace

ClockFormat ClockFormat::OfUser()
{
    ClockFormat format{.hasTwelveHours = GetLocaleText(LOCALE_ITIME) == "0"};
    const CString am = GetLocaleText(LOCALE_S1159).Trim();
    const CString pm = GetLocaleText(LOCALE_S2359).Trim();
    // Some locales have no such words, or none that the code page can tell apart.
    if (!am.IsEmpty() && !pm.IsEmpty() && !EqualsNoCase(am, pm)) {
        format.am = am;
        format.pm = pm;
    }
    return format;
}

CString ClockFormat::Format(ClockTime time) const
{
    if (!hasTwelveHours)
        return FormatText("%02d:%02d", time.hour, time.minute);
    const int hour = time.hour % kHalfDay;
    return FormatText("%02d:%02d %s", hour == 0 ? kHalfDay : hour, time.minute, time.hour < kHalfDay ? am : pm);
}

std::optional<ClockTime> ClockFormat::Parse(CString text) const
{
    const std::optional<int> hour = TakeNumber(text.Trim());
    if (!hour || !text.StartsWith(":"))
        return std::nullopt;
    text = text.Mid(1).TrimLeft();
    const std::optional<int> minute = TakeNumber(text);
    if (!minute || *minute >= kMinutesPerHour)
        return std::nullopt;

    if (text.IsEmpty())
        return *hour < kHoursPerDay ? std::optional(ClockTime{*hour, *minute}) : std::nullopt;
    const bool isAm = EqualsNoCase(text, am) || EqualsNoCase(text, kAm);
    const bool isPm = EqualsNoCase(text, pm) || EqualsNoCase(text, kPm);
    if (isAm == isPm || *hour == 0 || *hour > kHalfDay)
        return std::nullopt;
    return ClockTime{*hour % kHalfDay + (isPm ? kHalfDay : 0), *minute};
}
