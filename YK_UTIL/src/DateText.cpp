#include "util/DateText.h"

#include "framework/AnsiText.h"
#include "resources/UtilIds.h"

#include <array>
#include <charconv>
#include <climits>
#include <ctime>

namespace {

constexpr int kNoon = 12;
constexpr int kCentury = 100;
constexpr int kFirstCalendarYear = 1900;
constexpr int kMaxYearsAhead = 20;
/// The longest text of a locale whose separators are single characters.
constexpr size_t kMaxTextLength = 20;
constexpr std::string_view kDigits = "0123456789";

/// The three numbers of a date or of a time as they stand in a text; the last ones may be missing.
using Numbers = std::array<std::optional<int>, 3>;

struct DatePositions {
    size_t day, month, year;
};

DatePositions PositionsOf(CDateFormat::Order order)
{
    switch (order) {
    case CDateFormat::Order::DayMonthYear:
        return {.day = 0, .month = 1, .year = 2};
    case CDateFormat::Order::YearMonthDay:
        return {.day = 2, .month = 1, .year = 0};
    default:
        return {.day = 1, .month = 0, .year = 2};
    }
}

/// A separator as it may be typed: the blank of ". " is optional.
std::string TypedForm(const std::string& separator)
{
    const std::string_view trimmed = TrimBlanks(separator);
    return ToUpper(trimmed.empty() ? separator : trimmed).Str();
}

/// Reads the digits at `at` and moves past them. An absurdly long number reads as one that no field accepts.
std::optional<int> ReadNumber(std::string_view text, size_t& at)
{
    const size_t end = std::min(text.find_first_not_of(kDigits, at), text.size());
    if (end == at)
        return std::nullopt;
    int value = INT_MAX / 2;
    std::from_chars(text.data() + at, text.data() + end, value);
    at = end;
    return std::min(value, INT_MAX / 2);
}

size_t SkipBlanks(std::string_view text, size_t at)
{
    return std::min(text.find_first_not_of(' ', at), text.size());
}

/// Removes from `text` the first run of up to three numbers that `separator` joins.
std::optional<Numbers> TakeNumbers(std::string& text, std::string_view separator)
{
    for (size_t start = text.find_first_of(kDigits); start != std::string::npos;) {
        size_t at = start;
        Numbers numbers{ReadNumber(text, at)};
        size_t count = 1;
        for (; count < numbers.size(); ++count) {
            const size_t next = separator.starts_with(' ') ? at : SkipBlanks(text, at);
            if (text.compare(next, separator.size(), separator) != 0)
                break;
            at = SkipBlanks(text, next + separator.size());
            numbers[count] = ReadNumber(text, at);
        }
        if (count > 1) {
            text.erase(start, at - start);
            return numbers;
        }
        start = text.find_first_of(kDigits, at);
    }
    return std::nullopt;
}

int FullYear(std::optional<int> typed)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    if (!typed || *typed >= kCentury)
        return typed.value_or(now.wYear);
    const int year = now.wYear - now.wYear % kCentury + *typed;
    return year > now.wYear + kMaxYearsAhead ? year - kCentury : year;
}

/// The bounds are wide on purpose: the 31st of a short month and the hour 24 roll over.
bool IsPlausible(const std::tm& fields)
{
    return fields.tm_mon >= 0 && fields.tm_mon < 12 && fields.tm_mday >= 1 && fields.tm_mday <= 31 &&
           fields.tm_hour <= 24 && fields.tm_min <= 60 && fields.tm_sec <= 60;
}

CDateFormat& UserFormat()
{
    // The settings, with the dates of their filters, are loaded before anyone calls SetInternational.
    static CDateFormat format = CDateFormat::FromUserLocale();
    return format;
}

} // namespace

CDateFormat CDateFormat::FromUserLocale()
{
    CDateFormat format;
    format.dateSeparator = GetLocaleText(LOCALE_SDATE).Str();
    format.timeSeparator = GetLocaleText(LOCALE_STIME).Str();
    format.order = static_cast<Order>(std::atoi(GetLocaleText(LOCALE_IDATE)));
    if (GetLocaleText(LOCALE_ITIME) == "0") {
        format.amText = LoadText(IDS_TIME_AM).Str();
        format.pmText = LoadText(IDS_TIME_PM).Str();
    }
    return format;
}

std::optional<CString> CDateFormat::Format(int64_t time) const
{
    std::tm fields;
    if (time < 0 || _localtime64_s(&fields, &time) != 0)
        return std::nullopt;

    const DatePositions positions = PositionsOf(order);
    int date[3];
    date[positions.day] = fields.tm_mday;
    date[positions.month] = fields.tm_mon + 1;
    date[positions.year] = fields.tm_year % kCentury;

    // The first hour of the day is shown as 00, not as 12 AM.
    const int hour = !pmText.empty() && fields.tm_hour > kNoon ? fields.tm_hour - kNoon : fields.tm_hour;
    const std::string& half = fields.tm_hour >= kNoon ? pmText : amText;
    return FormatText("%02d%s%02d%s%02d %02d%s%02d %s", date[0], dateSeparator, date[1], dateSeparator, date[2], hour,
                      timeSeparator, fields.tm_min, half);
}

std::optional<int64_t> CDateFormat::Parse(const char* text, bool startOfDay) const
{
    std::string rest = ToUpper(text).Str();
    if (dateSeparator.empty() || timeSeparator.empty() ||
        rest.size() > kMaxTextLength + 2 * (dateSeparator.size() - 1) + 2 * (timeSeparator.size() - 1))
        return std::nullopt;

    // Where the time's separator could be part of a date, only their order tells the two apart.
    const bool dateComesFirst = (dateSeparator + ' ').find(TypedForm(timeSeparator)) != std::string::npos;
    std::optional<Numbers> clock;
    if (!dateComesFirst)
        clock = TakeNumbers(rest, TypedForm(timeSeparator));
    const std::optional<Numbers> date = TakeNumbers(rest, TypedForm(dateSeparator));
    if (dateComesFirst)
        clock = TakeNumbers(rest, TypedForm(timeSeparator));
    if (!date)
        return std::nullopt;

    const DatePositions positions = PositionsOf(order);
    std::tm fields{};
    fields.tm_mday = (*date)[positions.day].value_or(0);
    fields.tm_mon = (*date)[positions.month].value_or(0) - 1;
    fields.tm_year = FullYear((*date)[positions.year]) - kFirstCalendarYear;
    fields.tm_isdst = -1;

    const auto [hour, minute, second] = clock.value_or(startOfDay ? Numbers{0, 0, 0} : Numbers{23, 59, 59});
    fields.tm_hour = hour.value_or(0);
    fields.tm_min = minute.value_or(0);
    fields.tm_sec = second.value_or(0);
    // The hour 12 is noon whichever text follows it.
    if (clock && fields.tm_hour != kNoon && !pmText.empty() && rest.find(ToUpper(pmText).View()) != std::string::npos)
        fields.tm_hour += kNoon;

    const int64_t time = IsPlausible(fields) ? _mktime64(&fields) : -1;
    return time < 0 ? std::nullopt : std::optional(time);
}

void SetInternational()
{
    UserFormat() = CDateFormat::FromUserLocale();
}

void ConvertDateToString(int64_t time, CString& text)
{
    if (const std::optional<CString> formatted = UserFormat().Format(time))
        text = *formatted;
}

void ConvertDateToString(const FILETIME& time, CString& text)
{
    ConvertDateToString(CTime(time).GetTime(), text);
}

bool ConvertStringToDate(const char* text, CTime* time, bool startOfDay)
{
    const std::optional<int64_t> parsed = UserFormat().Parse(text, startOfDay);
    if (parsed)
        *time = CTime(*parsed);
    return parsed.has_value();
}
