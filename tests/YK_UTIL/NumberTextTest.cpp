/*
 * Checks numbers on their way to text and back. Output groups digits and counts sizes in powers of
 * 1000, while input reads K, M and G as powers of 1024, so a size shown and read again may change.
 */
#include "util/NumberText.h"

#include <gtest/gtest.h>

// Tests run in an English locale, with a comma between the thousands.

TEST(NumberText, GroupsDigits)
{
    EXPECT_STREQ(CNumericString(999), "999");
    EXPECT_STREQ(CNumericString(1000), "1,000");
    EXPECT_STREQ(CNumericString(123456), "123,456");
    EXPECT_STREQ(CNumericString(UINT64_MAX), "18,446,744,073,709,551,615");
    EXPECT_STREQ(CNumericString(0xABCD, 16), "a,bcd");
}

TEST(NumberText, ShowsSizesInDecimalUnits)
{
    EXPECT_STREQ(CByteString(1000, 2), "1,000 bytes");
    EXPECT_STREQ(CByteString(1001, 2), "1.00 KB");
    // Decimals are cut off, not rounded: 1.059999 shows as 1.05.
    EXPECT_STREQ(CByteString(1'059'999, 2), "1.05 MB");
    EXPECT_STREQ(CByteString(1'999'999, 0), "1 MB");
    // A unit starts just above its round value, so exactly 1,000,000,000 bytes still show in MB.
    EXPECT_STREQ(CByteString(1'000'000'000, 2), "1000.00 MB");
    EXPECT_STREQ(CByteString(5'250'000'000'000, 2), "5250.00 GB");
}

TEST(NumberText, ReadsSizesInBinaryUnits)
{
    // 1234 * 1024 = 1,263,616. 17179869184G is 2^64 and overflows; 19 digits are refused even when
    // their value is 1.
    const struct {
        const char* text;
        bool valid;
        uint64_t bytes;
    } cases[] = {
        {"", true, 0},
        {"1,000", true, 1000},
        {"1 234K", true, 1'263'616},
        {"12mb", true, 12 << 20},
        {"4G", true, 4ULL << 30},
        {"999999999999999999", true, 999'999'999'999'999'999},
        {"1.5M", false, 0},
        {"-1", false, 0},
        {"12X", false, 0},
        {"17179869184G", false, 0},
        {"0000000000000000001", false, 0},
    };
    for (const auto& expected : cases) {
        // Starts at 1 to show that a refusal writes 0.
        uint64_t bytes = 1;
        EXPECT_EQ(ConvertStringToSize(expected.text, &bytes), expected.valid) << expected.text;
        EXPECT_EQ(bytes, expected.bytes) << expected.text;
    }
}
