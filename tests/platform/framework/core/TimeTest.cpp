/*
 * Checks times beyond 32 bits, and file times at the ends of their range.
 */
#include "framework/Time.h"
#include "support/Times.h"

#include <gtest/gtest.h>

namespace {

TEST(Time, GoesBeyond2038)
{
    EXPECT_EQ(LocalTime(2040, 3, 2, 0, 0, 1).Format("%Y-%m-%d %H:%M:%S"), "2040-03-02 00:00:01");
}

TEST(Time, ConvertsFileTimesOfAnyAge)
{
    // This count of 100 ns steps from 1601 to 1970 is the zero of CTime.
    EXPECT_EQ(CTime(FILETIME{0xD53E8000, 0x019DB1DE}).GetTime(), 0);
    EXPECT_EQ(CTime(ToFileTime(CTime(4'000'000'000))).GetTime(), 4'000'000'000);
    EXPECT_LT(CTime(FILETIME{}), CTime());
    // Years outside the convertible range are held at its ends; the tolerance allows for time
    // zones.
    EXPECT_NEAR(CTime(FILETIME{}).GetLocalSystemTime().wYear, 1970, 1);
    EXPECT_NEAR(CTime(FILETIME{UINT32_MAX, UINT32_MAX}).GetLocalSystemTime().wYear, 3000, 1);
}

} // namespace
