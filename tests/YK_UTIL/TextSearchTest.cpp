/*
 * Checks plain and regular expression search over text in memory and text that a reader delivers
 * in pieces. Plain matches come back as pairs of first and last position, both inclusive.
 */
#include "util/TextSearch.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_view_literals;
using Pairs = std::vector<int>;

Pairs Find(const char* pattern, std::string_view text, int maxCount = -1, int start = 0, unsigned flags = 0)
{
    // A match needs a start of its own, so two numbers for each character are enough. The vector
    // then shrinks to the count that Match returns.
    Pairs pairs(2 * text.size());
    pairs.resize(2 * CSimpleExp(pattern).Match(text, pairs.data(), maxCount, start, flags));
    return pairs;
}

TextReader InPieces(std::string_view text, size_t pieceSize)
{
    // The lambda eats up its own copy of the view and returns 0 at the end. A piece must not be
    // larger than the buffer.
    return [=](std::span<char> buffer) mutable {
        const size_t count = text.copy(buffer.data(), pieceSize);
        text.remove_prefix(count);
        return count;
    };
}

} // namespace

TEST(TextSearch, FindsPlainText)
{
    // Matches may overlap.
    EXPECT_EQ(Find("AA", "AAA"), (Pairs{0, 1, 1, 2}));
    EXPECT_EQ(Find("AA", "AAAAA", 2, 1), (Pairs{1, 2, 2, 3}));
    EXPECT_EQ(Find("\xe4\xff", "a\xe4\xff"), (Pairs{1, 2}));
    // CATS goes on with a letter, and the last CAT follows 0xE4, which counts as a letter too.
    EXPECT_EQ(Find("CAT",
                   "CATS a CAT \xe4"
                   "CAT",
                   -1, 0, CSimpleExp::kWholeWords),
              (Pairs{7, 9}));
    EXPECT_EQ(Find("cat", "CAT"), Pairs{});
    EXPECT_EQ(Find("LONGER", "LONG"), Pairs{});
    EXPECT_EQ(Find("", "text"), Pairs{});
    EXPECT_EQ(Find("A", "A", -1, 5), Pairs{});
}

TEST(TextSearch, FindsARegularExpression)
{
    CRegularExp expression;
    // Compile returns null on success, otherwise the message. The anchors hold at each line, hence
    // the match at 6 below.
    EXPECT_EQ(expression.Compile("^b\\(a\\|e\\)+r$"), nullptr);
    EXPECT_EQ(expression.Match("bear"), 0);
    EXPECT_EQ(expression.Match("a bar\nbeer\n"), 6);
    EXPECT_EQ(expression.Match("BAR"), CRegularExp::kNotFound);

    EXPECT_STREQ(expression.Compile("\\(open"), "Unmatched ( or \\(");
    // A failed Compile also discards the expression compiled before.
    EXPECT_EQ(expression.Match("bear"), CRegularExp::kNotFound);
}

TEST(TextSearch, EndsAtTheLengthOrTheFirstNulWhereverThePiecesBreak)
{
    const CSimpleExp plain("needle");
    CRegularExp expression;
    expression.Compile("ne+dle");

    // The missing e still follows in memory, so reading past the length would find a match.
    const std::string_view cut = "a needle"sv.substr(0, 7);
    EXPECT_EQ(plain.Match(cut, nullptr, 1), 0);
    EXPECT_EQ(expression.Match(cut), CRegularExp::kNotFound);

    // The changing size moves the break through the word and past the NUL.
    for (size_t size = 1; size < 16; ++size) {
        EXPECT_TRUE(plain.OccursIn(InPieces("hay, hay, needle", size)));
        EXPECT_TRUE(expression.OccursIn(InPieces("hay, needle\0hay"sv, size)));
        EXPECT_FALSE(plain.OccursIn(InPieces("hay\0needle"sv, size)));
        EXPECT_FALSE(expression.OccursIn(InPieces("hay\0needle"sv, size)));
    }
}
