#include "compare/LineDiff.h"

#include <gtest/gtest.h>

#include <random>

namespace {

/// For each text a character a line: '*' when it is changed, else '.'.
std::string Marks(const std::string& first, const std::string& second, DiffOptions options = {})
{
    std::string marks;
    for (const CLineDiff::Lines& lines : CLineDiff::Run(first, second, options)) {
        marks += marks.empty() ? "" : " ";
        for (const CDiffLine& line : lines)
            marks += line.changed ? '*' : '.';
    }
    return marks;
}

/// Each letter on a line of its own.
std::string AsLines(const std::string& letters)
{
    std::string text;
    for (const char letter : letters)
        text += (text.empty() ? "" : "\r\n") + std::string(1, letter);
    return text;
}

std::string Unchanged(const std::string& letters, const CLineDiff::Lines& lines)
{
    std::string kept;
    for (std::size_t line = 0; line < letters.size(); ++line) {
        if (!lines.at(line).changed)
            kept += letters[line];
    }
    return kept;
}

std::size_t LongestCommonSubsequence(const std::string& first, const std::string& second)
{
    std::vector longest(first.size() + 1, std::vector<std::size_t>(second.size() + 1));
    for (std::size_t x = 0; x < first.size(); ++x) {
        for (std::size_t y = 0; y < second.size(); ++y)
            longest[x + 1][y + 1] =
                first[x] == second[y] ? longest[x][y] + 1 : std::max(longest[x][y + 1], longest[x + 1][y]);
    }
    return longest.back().back();
}

TEST(LineDiff, LeavesALongestCommonSubsequence)
{
    std::mt19937 random(1);
    const auto letters = [&](unsigned longest, unsigned alphabet) {
        std::string text(1 + random() % longest, ' ');
        for (char& letter : text)
            letter = static_cast<char>('a' + random() % alphabet);
        return text;
    };
    for (int round = 0; round < 5000; ++round) {
        const unsigned alphabet = 2 + random() % 12;
        const std::string first = letters(round % 2 ? 6 : 80, alphabet);
        const std::string second = letters(round % 3 ? 80 : 6, alphabet);
        const auto [firstLines, secondLines] = CLineDiff::Run(AsLines(first), AsLines(second), {});
        const std::string common = Unchanged(first, firstLines);
        ASSERT_EQ(common, Unchanged(second, secondLines)) << first << " " << second;
        ASSERT_EQ(common.size(), LongestCommonSubsequence(first, second)) << first << " " << second;
    }
}

TEST(LineDiff, MarksTheLinesThatTheOptionsTellApart)
{
    constexpr DiffOptions kExact{.matchCase = true};
    constexpr DiffOptions kLoose{.ignoreWhiteSpace = true};
    const struct {
        const char* first;
        const char* second;
        DiffOptions options;
        const char* marks;
    } cases[] = {
        {"", "", kExact, ". ."},
        {"", "a\r\nb", kExact, "* **"},
        {"a", "a\r\n", kExact, ". .*"},
        {"a\r\nb", "b\r\na", kExact, "*. .*"},
        {"a\nb\n\nc", "a\r\nx\r\n\r\nc", kExact, ".*.. .*.."},
        {"Caf\xC9", "caf\xE9", kExact, "* *"},
        {"Caf\xC9", "caf\xE9", {}, ". ."},
        {"co\x01op", "coop", {}, "* *"},
        {" a \t b\f\r\n \v", "a b\r\n", {}, "** **"},
        {" a \t b\f\r\n \v", "a b\r\n", kLoose, ".. .."},
        {"a b", "ab", kLoose, "* *"},
    };
    for (const auto& [first, second, options, marks] : cases)
        EXPECT_EQ(Marks(first, second, options), marks) << first << "|" << second;
}

TEST(LineDiff, PlacesLinesInTheUnfoldedText)
{
    const CLineDiff::Lines lines = CLineDiff::Run("  a  b \r\n\n c ", "", {.ignoreWhiteSpace = true})[0];
    std::vector<std::pair<int, int>> places;
    for (const CDiffLine& line : lines)
        places.emplace_back(line.offset, line.length);
    EXPECT_EQ(places, (std::vector<std::pair<int, int>>{{0, 7}, {9, 0}, {10, 3}}));
}

TEST(LineDiff, TellsAnyNumberOfDistinctLinesApart)
{
    std::string text = "0";
    for (std::size_t count = 2; count <= 1100; ++count) {
        text += "\r\n" + std::to_string(count);
        ASSERT_EQ(Marks(text, "other"), std::string(count, '*') + " *");
    }
}

} // namespace
