#include "framework/Time.h"

#include <gtest/gtest.h>

namespace {

TEST(Time, CarriesFieldsOverAndGoesBeyond2038)
{
    const CTime time(2040, 2, 30, 23, 59, 61);
    EXPECT_GT(time.GetTime(), INT32_MAX);
    EXPECT_EQ(time.Format("%Y-%m-%d %H:%M:%S"), "2040-03-02 00:00:01");
    EXPECT_EQ(std::tuple(time.GetYear(), time.GetMonth(), time.GetDayOfWeek()), std::tuple(2040, 3, 6));
    EXPECT_EQ(time - CTime(2040, 2, 28, 22, 0, 0), CTimeSpan(2, 2, 0, 1));
    EXPECT_FALSE(CTime::FromLocal(1960, 1, 1));
}

TEST(Time, ConvertsFileTimesOfAnyAge)
{
    EXPECT_EQ(CTime(FILETIME{0xD53E8000, 0x019DB1DE}).GetTime(), 0);
    EXPECT_EQ(CTime(CTime(4'000'000'000).ToFileTime()).GetTime(), 4'000'000'000);
    EXPECT_LT(CTime(FILETIME{}), CTime());
    EXPECT_NEAR(CTime(FILETIME{}).GetYear(), 1970, 1);
    EXPECT_NEAR(CTime(FILETIME{UINT32_MAX, UINT32_MAX}).GetYear(), 3000, 1);
}

} // namespace
