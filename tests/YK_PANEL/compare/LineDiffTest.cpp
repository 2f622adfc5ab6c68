/*
 * Checks the line comparison engine in CLineDiff::Run against answers computed independently and
 * against small cases written out by hand. The random tests build texts from a fixed seed, run the
 * engine, and demand two things: the unchanged lines of both texts are the same sequence, and that
 * sequence is as long as possible. The best length comes from a dynamic-programming table for
 * short letter strings and from ReferenceDiff for whole texts. Where the shortest answer is
 * unique, the complete results are compared as strings. The remaining tests fix the folding
 * options, the offsets and lengths, and large numbers of distinct lines.
 */
#include "compare/LineDiff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <map>
#include <random>

namespace {

/// The search over every line of two texts that need no folding, with none set aside: it finds as few changes as the
/// engine, though where several answers are equally short it may choose another.
class ReferenceDiff {
public:
    // Splits both texts at '\n', numbers the distinct lines so that Compare works on integers,
    // then marks the changes. A text without any characters still has one empty line, and a final
    // break adds an empty last line.
    static std::array<CLineDiff::Lines, 2> Run(const std::string& first, const std::string& second)
    {
        ReferenceDiff diff;
        std::map<std::string, int> classes;
        for (int text = 0; text < 2; ++text) {
            const std::string& characters = text == 0 ? first : second;
            std::vector<int>& sequence = text == 0 ? diff.m_x : diff.m_y;
            std::size_t start = 0;
            for (;;) {
                const std::size_t end = characters.find('\n', start);
                std::size_t length = (end == std::string::npos ? characters.size() : end) - start;
                // A '\r' belongs to the break only when a '\n' follows. At the end of the text it
                // stays part of the line.
                if (end != std::string::npos && length > 0 && characters[end - 1] == '\r')
                    --length;
                diff.m_lines[text].push_back({static_cast<int>(start), static_cast<int>(length)});
                // The emplace call inserts nothing when the line is already known and returns the
                // existing entry, so equal lines share a number across both texts. For "a", "b",
                // "a" the sequence is 0, 1, 0.
                sequence.push_back(classes.emplace(characters.substr(start, length), classes.size()).first->second);
                if (end == std::string::npos)
                    break;
                start = end + 1;
            }
        }
        const int n = static_cast<int>(diff.m_x.size());
        const int m = static_cast<int>(diff.m_y.size());
        // Diagonals x - y run from -m to n, and the search also writes one guard entry beyond
        // either end. With n = 2 and m = 3 that is -4 to 3, so the origin is 4 and eight entries
        // are enough.
        diff.m_origin = m + 1;
        diff.m_forward.resize(n + m + 3);
        diff.m_backward.resize(n + m + 3);
        diff.Compare(0, n, 0, m);
        return {diff.m_lines[0], diff.m_lines[1]};
    }

private:
    int& Forward(int diagonal) { return m_forward[diagonal + m_origin]; }
    int& Backward(int diagonal) { return m_backward[diagonal + m_origin]; }

    // Marks the changes between lines [xoff, xlim) of the first text and [yoff, ylim) of the
    // second. It trims what matches at both ends, splits the rest at the point MiddleSnake
    // returns, recurses into the part before it and loops for the part after it.
    void Compare(int xoff, int xlim, int yoff, int ylim)
    {
        for (;;) {
            while (xoff < xlim && yoff < ylim && m_x[xoff] == m_y[yoff])
                ++xoff, ++yoff;
            while (xlim > xoff && ylim > yoff && m_x[xlim - 1] == m_y[ylim - 1])
                --xlim, --ylim;
            // Once one side is used up, whatever is left on the other has no counterpart and is
            // changed. This also ends the recursion, and it ensures that MiddleSnake gets two
            // nonempty ranges.
            if (xoff == xlim || yoff == ylim) {
                for (int x = xoff; x < xlim; ++x)
                    m_lines[0][x].changed = true;
                for (int y = yoff; y < ylim; ++y)
                    m_lines[1][y].changed = true;
                return;
            }
            const auto [xmid, ymid] = MiddleSnake(xoff, xlim, yoff, ylim);
            Compare(xoff, xmid, yoff, ymid);
            xoff = xmid;
            yoff = ymid;
        }
    }

    // Searches from both corners at once, one more change per round, keeping in Forward and
    // Backward the x reached on each diagonal x - y. The point where the two searches meet lies on
    // a shortest path, so Compare can solve both sides of it separately. Both ranges must be
    // nonempty and already trimmed.
    std::pair<int, int> MiddleSnake(int xoff, int xlim, int yoff, int ylim)
    {
        const int dmin = xoff - ylim;
        const int dmax = xlim - yoff;
        const int fmid = xoff - yoff;
        const int bmid = xlim - ylim;
        int fmin = fmid;
        int fmax = fmid;
        int bmin = bmid;
        int bmax = bmid;
        // Every path has as many changes, modulo 2, as the two ranges differ in length. An odd
        // total can therefore only be met in the forward half of a round and an even one only in
        // the backward half. The test is against 0 because the remainder may be -1, as with
        // lengths 3 and 2.
        const bool odd = (fmid - bmid) % 2 != 0;
        Forward(fmid) = xoff;
        Backward(bmid) = xlim;
        for (;;) {
            // Widens the range by a diagonal and puts -1 just outside it, so that the step below
            // never prefers that neighbour. At the limit the range shrinks instead, which keeps
            // the diagonals alternating between even and odd from round to round.
            fmin > dmin ? Forward(--fmin - 1) = -1 : ++fmin;
            fmax < dmax ? Forward(++fmax + 1) = -1 : --fmax;
            for (int d = fmax; d >= fmin; d -= 2) {
                // Takes the neighbour that got further: from d - 1 a line of the first text is
                // dropped and x grows by one, from d + 1 a line of the second is added and x
                // stays. With 3 on both sides the result is 4.
                int x = Forward(d - 1) >= Forward(d + 1) ? Forward(d - 1) + 1 : Forward(d + 1);
                int y = x - d;
                while (x < xlim && y < ylim && m_x[x] == m_y[y])
                    ++x, ++y;
                Forward(d) = x;
                // The searches overlap when the backward one has visited this diagonal and stands
                // at or before x. The range test comes first because entries outside it may be
                // left from an earlier call.
                if (odd && bmin <= d && d <= bmax && Backward(d) <= x)
                    return {x, y};
            }
            // The mirror image of the forward half: the smaller x is the better one here, so the
            // guard entries hold INT_MAX.
            bmin > dmin ? Backward(--bmin - 1) = INT_MAX : ++bmin;
            bmax < dmax ? Backward(++bmax + 1) = INT_MAX : --bmax;
            for (int d = bmax; d >= bmin; d -= 2) {
                int x = Backward(d - 1) < Backward(d + 1) ? Backward(d - 1) : Backward(d + 1) - 1;
                int y = x - d;
                while (x > xoff && y > yoff && m_x[x - 1] == m_y[y - 1])
                    --x, --y;
                Backward(d) = x;
                if (!odd && fmin <= d && d <= fmax && x <= Forward(d))
                    return {x, y};
            }
        }
    }

    // One number per line of each text. Equal numbers mean equal lines.
    std::vector<int> m_x;
    std::vector<int> m_y;
    // Shared by all levels of the recursion. That works because MiddleSnake has finished with them
    // before Compare recurses.
    std::vector<int> m_forward;
    std::vector<int> m_backward;
    int m_origin = 0;
    CLineDiff::Lines m_lines[2];
};

/// Every line as place, length and mark, which is all that the window shows of a result.
std::string Describe(const std::array<CLineDiff::Lines, 2>& result)
{
    std::string description;
    for (const CLineDiff::Lines& lines : result) {
        for (const CDiffLine& line : lines)
            description +=
                std::to_string(line.offset) + ',' + std::to_string(line.length) + (line.changed ? "* " : " ");
        description += "| ";
    }
    return description;
}

/// For each text a character a line: '*' when it is changed, else '.'.
std::string Marks(const std::string& first, const std::string& second, DiffOptions options = {})
{
    std::string marks;
    for (const CLineDiff::Lines& lines : CLineDiff::Run(first, second, options)) {
        // The separator relies on the first text giving at least one mark, which holds because
        // even an empty text counts as one line.
        marks += marks.empty() ? "" : " ";
        for (const CDiffLine& line : lines)
            marks += line.changed ? '*' : '.';
    }
    return marks;
}

/// Each letter on a line of its own.
std::string AsLines(const std::string& letters)
{
    // There is no break after the last letter, so "ab" becomes "a\r\nb", and line i of the result
    // is letter i.
    std::string text;
    for (const char letter : letters)
        text += (text.empty() ? "" : "\r\n") + std::string(1, letter);
    return text;
}

std::string Unchanged(const std::string& letters, const CLineDiff::Lines& lines)
{
    std::string kept;
    for (std::size_t line = 0; line < letters.size(); ++line) {
        // Using at() makes a result with too few lines throw instead of reading past its end.
        if (!lines.at(line).changed)
            kept += letters[line];
    }
    return kept;
}

// Fills a table in which entry [x][y] is the answer for the first x and y letters. Row 0 and
// column 0 stay zero, for an empty prefix. "ab" and "ba" give 1.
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
    // The fixed seed gives the same texts on each run, so a failing round can be repeated.
    std::mt19937 random(1);
    const auto letters = [&](unsigned longest, unsigned alphabet) {
        std::string text(1 + random() % longest, ' ');
        for (char& letter : text)
            letter = static_cast<char>('a' + random() % alphabet);
        return text;
    };
    for (int round = 0; round < 5000; ++round) {
        const unsigned alphabet = 2 + random() % 12;
        // Lengths are 1 to 6 or 1 to 80. The moduli 2 and 3 combine to give short and long texts
        // in all four pairings.
        const std::string first = letters(round % 2 ? 6 : 80, alphabet);
        const std::string second = letters(round % 3 ? 80 : 6, alphabet);
        const auto [firstLines, secondLines] = CLineDiff::Run(AsLines(first), AsLines(second), {});
        const std::string common = Unchanged(first, firstLines);
        ASSERT_EQ(common, Unchanged(second, secondLines)) << first << " " << second;
        ASSERT_EQ(common.size(), LongestCommonSubsequence(first, second)) << first << " " << second;
    }
}

/// The unchanged lines of each text, one after the other.
std::array<std::vector<std::string>, 2> Kept(const std::string& first, const std::string& second,
                                             const std::array<CLineDiff::Lines, 2>& result)
{
    std::array<std::vector<std::string>, 2> kept;
    for (int text = 0; text < 2; ++text) {
        for (const CDiffLine& line : result[text]) {
            // Cutting the text by offset and length, instead of splitting it again, means that a
            // wrong position in the result also shows up as a difference.
            if (!line.changed)
                kept[text].push_back((text == 0 ? first : second).substr(line.offset, line.length));
        }
    }
    return kept;
}

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        // The last line takes everything up to the end and returns before the '\r' is removed, so
        // "a\r\nb\r" gives "a" and "b\r".
        lines.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos)
            return lines;
        if (lines.back().ends_with('\r'))
            lines.back().pop_back();
        start = end + 1;
    }
}

/// Whether the lines that both texts have come in the same order in both.
bool SharedLinesKeepTheirOrder(const std::string& firstText, const std::string& secondText)
{
    const std::vector<std::string> first = LinesOf(firstText);
    const std::vector<std::string> second = LinesOf(secondText);
    // Repeats count as well: with "a", "a" against "a" the filtered lists differ in length, and
    // the answer is false.
    const auto shared = [](const std::vector<std::string>& lines, const std::vector<std::string>& other) {
        std::vector<std::string> kept;
        std::ranges::copy_if(lines, std::back_inserter(kept),
                             [&](const std::string& line) { return std::ranges::count(other, line) > 0; });
        return kept;
    };
    return shared(first, second) == shared(second, first);
}

/// The engine leaves as many lines unchanged as the full search, the same lines in both texts.
void ExpectAsFewChangesAsTheFullSearch(const std::string& first, const std::string& second)
{
    // Case must count here, since ReferenceDiff compares the lines byte for byte.
    const std::array<CLineDiff::Lines, 2> ours = CLineDiff::Run(first, second, {.matchCase = true});
    const std::array<std::vector<std::string>, 2> kept = Kept(first, second, ours);
    ASSERT_EQ(kept[0], kept[1]) << first << "|" << second;
    ASSERT_EQ(kept[0].size(), Kept(first, second, ReferenceDiff::Run(first, second))[0].size())
        << first << "|" << second;
}

TEST(LineDiff, FindsAsFewChangesAsTheFullSearch)
{
    std::mt19937 random(2);
    const auto below = [&](unsigned limit) { return static_cast<int>(random() % limit); };
    // Lines drawn from a few that both texts may have, and some that only one of them has.
    const auto someLines = [&](int side, int longest, int alphabet) {
        std::vector<std::string> lines(below(longest + 1));
        for (std::string& line : lines)
            line = below(4) == 0 ? std::to_string(side) + "only" + std::to_string(below(3))
                                 : std::string(below(alphabet), 'a');
        return lines;
    };
    // Mixes both kinds of break at random, as the kind must not affect the comparison. The last
    // line gets a break only half the time.
    const auto join = [&](const std::vector<std::string>& lines) {
        std::string text;
        for (std::size_t line = 0; line < lines.size(); ++line) {
            text += lines[line];
            if (line + 1 < lines.size() || below(2))
                text += below(2) ? "\n" : "\r\n";
        }
        return text;
    };
    int inOrder = 0;
    for (int round = 0; round < 20000; ++round) {
        const int longest = round % 5 ? 12 : 60;
        const int alphabet = 1 + below(5);
        const std::vector<std::string> first = someLines(1, longest, alphabet);
        std::vector<std::string> second = someLines(2, longest, alphabet);
        // A text of nothing but repeated "a" lines, possibly with no lines at all.
        if (round % 7 == 1) {
            second.assign(below(longest + 1), "a");
        } else if (round % 3 == 0) {
            // The first text with lines rewritten, and now and then one more or one less.
            second = first;
            for (std::string& line : second)
                line = below(3) == 0 ? "2only" + std::to_string(below(3)) : line;
            // The checks for an empty list also keep below() from dividing by zero.
            if (!second.empty() && below(2))
                second.insert(second.begin() + below(second.size()), std::string(below(alphabet), 'a'));
            if (!second.empty() && below(2))
                second.erase(second.begin() + below(second.size()));
        }
        const std::string firstText = join(first);
        const std::string secondText = join(second);
        ASSERT_NO_FATAL_FAILURE(ExpectAsFewChangesAsTheFullSearch(firstText, secondText));
        if (SharedLinesKeepTheirOrder(firstText, secondText)) {
            // Then keeping every shared line is the only shortest answer.
            ASSERT_EQ(Describe(CLineDiff::Run(firstText, secondText, {.matchCase = true})),
                      Describe(ReferenceDiff::Run(firstText, secondText)))
                << firstText << "|" << secondText;
            ++inOrder;
        }
    }
    // Makes sure that the exact comparison above really ran in more than a tenth of the rounds.
    EXPECT_GT(inOrder, 2000);
}

/// Long texts of which every other line has been rewritten, with blank lines that recur and shared lines moved
/// elsewhere: the case for which lonely lines are set aside.
TEST(LineDiff, FindsAsFewChangesWithLinesRewrittenAndMoved)
{
    for (const int moved : {1, 7, 60}) {
        std::string first;
        std::string second;
        std::string tail;
        for (int line = 0; line < 3000; ++line) {
            const std::string text = line % 10 == 9 ? "\r\n" : std::to_string(line) + "\r\n";
            first += text;
            std::string& to = line % 2 == 1 && line % (3000 / moved) == 1 ? tail : second;
            to += line % 2 == 0 && line % 10 != 9 ? "new " + text : text;
        }
        ASSERT_NO_FATAL_FAILURE(ExpectAsFewChangesAsTheFullSearch(first, second + tail));
    }
}

TEST(LineDiff, MarksTheLinesThatTheOptionsTellApart)
{
    constexpr DiffOptions kExact{.matchCase = true};
    constexpr DiffOptions kLoose{.ignoreWhiteSpace = true};
    // Marks has a group for each text. In ". .*" the only line of "a" is kept, while "a\r\n" has
    // an additional empty line. Without matchCase accented letters fold too, but a control
    // character still counts. Ignoring white space drops it at the ends of a line and treats inner
    // runs alike, yet "a b" and "ab" stay different.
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
    // The first line has 7 characters including its blanks, and its break takes 7 and 8, so the
    // empty line starts at 9 and " c " at 10. Folding must not shift these values.
    const CLineDiff::Lines lines = CLineDiff::Run("  a  b \r\n\n c ", "", {.ignoreWhiteSpace = true})[0];
    std::vector<std::pair<int, int>> places;
    for (const CDiffLine& line : lines)
        places.emplace_back(line.offset, line.length);
    EXPECT_EQ(places, (std::vector<std::pair<int, int>>{{0, 7}, {9, 0}, {10, 3}}));
}

TEST(LineDiff, TellsAnyNumberOfDistinctLinesApart)
{
    std::string text = "0";
    // Runs the comparison again after every added line, so that each count from 2 to 1100 is
    // covered. No number equals "other", so everything has to be marked.
    for (std::size_t count = 2; count <= 1100; ++count) {
        text += "\r\n" + std::to_string(count);
        ASSERT_EQ(Marks(text, "other"), std::string(count, '*') + " *");
    }
}

} // namespace
