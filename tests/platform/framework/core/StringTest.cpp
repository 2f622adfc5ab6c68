/*
 * Tests CString, case folding, printf-like and numbered formatting, and the loading of string
 * resources. Many cases use arguments that do not fit, where the functions must give a defined
 * result instead of failing.
 */
#include "framework/String.h"
#include "TestIds.h"
#include "framework/StandardIds.h"

#include <gtest/gtest.h>

namespace {

TEST(String, ClampsPositionsToTheText)
{
    const CString text = "abcdef";
    EXPECT_EQ(text.Left(-1) + '|' + text.Left(2) + '|' + text.Left(99), "|ab|abcdef");
    // A start of -1 is moved to 0 and the count stays 2, which gives "ab".
    EXPECT_EQ(text.Mid(99) + '|' + text.Mid(4, 99) + '|' + text.Mid(-1, 2), "|ef|ab");
    EXPECT_EQ(text.Find('a', 99), CString::kNotFound);
    EXPECT_EQ(text[6], '\0');
    EXPECT_EQ(CString(" \t ").Trim(), "");
    EXPECT_EQ(CString(static_cast<const char*>(nullptr)), "");
}

TEST(String, ReplacesWithoutRescanningAndFromItself)
{
    CString text = "cat cat";
    EXPECT_EQ(text.Replace("cat", "cats"), 2);
    // The text is its own replacement, so it must be read before it is changed: "cats cats" goes
    // into the gap of "cats cats". The blank this brings in is not replaced again.
    EXPECT_EQ(text.Replace(" ", text), 1);
    EXPECT_EQ(text, "catscats catscats");
}

TEST(String, FoldsCaseByTheCodePage)
{
    const CString lower = ToAnsi(L"\u00e4pfel");
    EXPECT_EQ(ToWide(ToUpper(lower)), L"\u00c4PFEL");
    EXPECT_TRUE(EqualsNoCase(lower, ToUpper(lower)));
    // The order follows character codes and not a dictionary, so the umlaut comes after Z.
    EXPECT_GT(CompareNoCase(lower, "Zoo"), 0);
    // This fixes the folding to lower case: the underscore (0x5F) is below "a" (0x61) but above
    // "A" (0x41).
    EXPECT_LT(CompareNoCase("_x", "Ax"), 0);
    EXPECT_LT(CompareNoCase("ab", "ABC"), 0);
}

TEST(FormatText, FollowsPrintfForEveryWidthOfInteger)
{
    EXPECT_EQ(FormatText("%5d|%-5d|%05d|%+d|%.3d", 42, 42, -42, 42, 7), "   42|42   |-0042|+42|007");
    // The argument's own type gives the width, so a plain %d prints a 64-bit value in full.
    EXPECT_EQ(FormatText("%d %lu %I64d", 5'000'000'000LL, UINT64_MAX, -1), "5000000000 18446744073709551615 -1");
    // Hexadecimal and unsigned output keep the argument's size: the char gives E4, not FFFFFFE4,
    // and the 16-bit -1 gives 65535.
    EXPECT_EQ(FormatText("%02X %x %u %c%c", '\xE4', -1, std::int16_t{-1}, 'a', 66), "E4 ffffffff 65535 aB");
    EXPECT_EQ(FormatText("%-4s|%4.2s|%*s|%d%%", "a", std::string("bcd"), 3, CString("e"), 23), "a   |  bc|  e|23%");
}

TEST(FormatText, SurvivesPatternsThatDoNotFitTheArguments)
{
    EXPECT_EQ(FormatText("%s %d", 12, "text"), "12 text");
    EXPECT_EQ(FormatText("[%s][%*d]"), "[][]");
    // Unknown or unfinished specifiers are copied as text, and %n, which in printf writes through
    // a pointer, is one of them.
    EXPECT_EQ(FormatText("%n %y 100%", 1), "%n %y 100%");
    EXPECT_LT(FormatText("%2000000000d", 1).GetLength(), 10'000);
}

TEST(FormatText, NumberedArgumentsAreNotExpandedAgain)
{
    // The "%2" that comes in for %1 stays as it is. %4 has no argument and vanishes.
    EXPECT_EQ(FormatNumbered("%2 %1:%3%4 5%% %", "%2", 7, 'C'), "7 %2:C 5% %");
}

TEST(LoadText, PrefersTheProgramStringByString)
{
    EXPECT_EQ(FormatText(IDS_GREETING, "C:", 2), "C: has 2 files");
    EXPECT_EQ(LoadText(AFX_IDS_OPENFILE), "Our own");
    // Windows keeps strings in blocks of sixteen, so finding the program's block is not enough: a
    // string missing in it must come from the framework.
    EXPECT_NE(LoadText(AFX_IDS_SAVEFILE), "");
    SetLastError(ERROR_DISK_FULL);
    EXPECT_EQ(LoadText(IDS_GREETING + 1), "");
    EXPECT_EQ(GetLastError(), DWORD{ERROR_DISK_FULL});
}

} // namespace
