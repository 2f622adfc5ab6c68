/*
 * Checks that dates are shown in the user's order and separators and that typed dates are read
 * back. Most tests build a CDateFormat directly, so they do not depend on the machine's settings.
 * The last one goes through the conversion functions that use the user's locale. Expected times
 * are local ones, which keeps the tests valid in any time zone.
 */
#include "util/DateText.h"
#include "support/Times.h"

#include <gtest/gtest.h>

namespace {

using enum CDateFormat::Order;

const CDateFormat kAmerican{"/", ":", MonthDayYear, "AM", "PM"};
const CDateFormat kGerman{".", ":", DayMonthYear, "", ""};

int64_t Local(int year, int month, int day, int hour, int minute, int second = 0)
{
    return LocalTime(year, month, day, hour, minute, second).GetTime();
}

} // namespace

TEST(DateText, ShowsTheLocalesForm)
{
    // The hour after midnight is written as 00 and not as 12.
    EXPECT_STREQ(*kAmerican.Format(Local(1997, 3, 4, 0, 5)), "03/04/97 00:05 AM");
    EXPECT_STREQ(*kAmerican.Format(Local(2003, 3, 4, 12, 30)), "03/04/03 12:30 PM");
    EXPECT_STREQ(*kAmerican.Format(Local(2003, 3, 4, 13, 30)), "03/04/03 01:30 PM");
    // With empty marks the blank before them remains at the end.
    EXPECT_STREQ(*kGerman.Format(Local(2003, 3, 4, 13, 30)), "04.03.03 13:30 ");
    EXPECT_STREQ(*CDateFormat({"-", ".", YearMonthDay, "", ""}).Format(Local(2001, 3, 4, 9, 0)), "01-03-04 09.00 ");
}

TEST(DateText, EveryLocaleReadsBackWhatItShows)
{
    const CDateFormat formats[] = {
        kAmerican,
        kGerman,
        {".", ".", DayMonthYear, "", ""},
        {". ", ":", YearMonthDay, "AM", "PM"},
        {". ", ".", DayMonthYear, "", ""},
        {" - ", " h ", YearMonthDay, "AM", "PM"},
        {" ", ":", DayMonthYear, "", ""},
    };
    for (const CDateFormat& format : formats) {
        for (int hour = 0; hour < 24; ++hour) {
            // Odd hours use 1997 and even ones 2024, so the two-digit years 97 and 24 must find
            // the right century.
            const int64_t time = Local(hour % 2 ? 1997 : 2024, 1, 31, hour, 7);
            EXPECT_EQ(format.Parse(*format.Format(time), true), time) << format.Format(time)->Str();
        }
    }
}

TEST(DateText, ReadsWhatIsTyped)
{
    EXPECT_EQ(kAmerican.Parse("3/4/2001", true), Local(2001, 3, 4, 0, 0));
    // The flag applies when no time is typed: true gives the start of the day, false its last
    // second.
    EXPECT_EQ(kAmerican.Parse("3/4/01", false), Local(2001, 3, 4, 23, 59, 59));
    // Noon and not midnight, in keeping with Format, which writes half past midnight as 00:30 AM.
    EXPECT_EQ(kAmerican.Parse("3/4/01 12:30 AM", true), Local(2001, 3, 4, 12, 30));
    EXPECT_EQ(kAmerican.Parse("1:02:03pm 3/4/01", true), Local(2001, 3, 4, 13, 2, 3));
    // Day 31 is accepted in any month and 31 April rolls over to 1 May, whereas day 32 is refused
    // below.
    EXPECT_EQ(kAmerican.Parse("4/31/01", true), Local(2001, 5, 1, 0, 0));

    const int year = CTime::GetCurrentTime().GetLocalSystemTime().wYear;
    // A date without a year gets the current one.
    EXPECT_EQ(kGerman.Parse("4.3. 8:15", true), Local(year, 3, 4, 8, 15));
    // Two digits may mean a year up to at least 20 ahead: in 2025, "1.1.45" is 2045.
    EXPECT_EQ(kGerman.Parse(FormatText("1.1.%d", (year + 20) % 100), true), Local(year + 20, 1, 1, 0, 0));

    for (const char* text : {"", "12:30", "13/1/01", "1/32/01", "1/0/01", "1/1/01 25:00", "1/1/01 1:61", "1/1/1900",
                             "1/1/99999999999", "01/01/2001 01:01:01 PM"})
        EXPECT_FALSE(kAmerican.Parse(text, true)) << text;
}

TEST(DateText, ConvertsInTheUsersLocaleAndLeavesTheResultAloneOnFailure)
{
    const CTime written = LocalTime(2020, 7, 8, 15, 4, 0);
    CString text;
    ConvertDateToString(ToFileTime(written), text);
    // An empty file time must leave the text from the line before.
    ConvertDateToString(FILETIME{}, text);
    EXPECT_STREQ(text, "07/08/20 03:04 PM");

    SetInternational();
    CTime read;
    EXPECT_TRUE(ConvertStringToDate(text, &read, true));
    // The failed call must not touch the time read before it.
    EXPECT_FALSE(ConvertStringToDate("soon", &read, true));
    EXPECT_EQ(read, written);
}
