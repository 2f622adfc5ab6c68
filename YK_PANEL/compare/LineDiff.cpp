#include "compare/LineDiff.h"

#include "framework/Win32.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <span>
#include <utility>

namespace {

bool IsWhiteSpace(char character)
{
    return character == ' ' || (character >= '\t' && character <= '\r');
}

/// Moves the words of a line to its start, with one blank between them, and answers that part.
std::string_view FoldWhiteSpace(std::span<char> line)
{
    std::size_t length = 0;
    bool blankIsDue = false;
    for (const char character : line) {
        if (IsWhiteSpace(character)) {
            blankIsDue = length > 0;
            continue;
        }
        if (std::exchange(blankIsDue, false))
            line[length++] = ' ';
        line[length++] = character;
    }
    return {line.data(), length};
}

/// Numbers the distinct lines in the order in which they first come.
class ClassTable {
public:
    /// At least half of the slots stay free, so a probe always ends, and soon.
    explicit ClassTable(std::size_t mostLines) : m_slots(std::bit_ceil(2 * mostLines), kFree) {}

    std::size_t Count() const { return m_lines.size(); }

    int ClassOf(std::string_view line)
    {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t slot = std::hash<std::string_view>()(line) & mask;
        while (m_slots[slot] != kFree && !CLineDiff::SameLine(m_lines[m_slots[slot]], line))
            slot = (slot + 1) & mask;
        if (m_slots[slot] == kFree) {
            m_slots[slot] = static_cast<int>(m_lines.size());
            m_lines.push_back(line);
        }
        return m_slots[slot];
    }

private:
    static constexpr int kFree = -1;

    std::vector<int> m_slots;
    std::vector<std::string_view> m_lines;
};

} // namespace

/// How far the search from one corner of a range has come: the x that it has reached on each diagonal x - y.
class CLineDiff::Frontier {
public:
    /// `unreached` is an x that loses against any real one.
    Frontier(std::vector<int>& storage, Point low, Point high, Point corner, int unreached)
        : m_storage(storage), m_firstValid(low.x - high.y), m_lastValid(high.x - low.y), m_unreached(unreached),
          m_lowest(corner.x - corner.y), m_highest(m_lowest)
    {
        (*this)[m_lowest] = corner.x;
    }

    int& operator[](int diagonal) { return m_storage[diagonal - m_firstValid + 1]; }
    int Lowest() const { return m_lowest; }
    int Highest() const { return m_highest; }
    bool Covers(int diagonal) const { return diagonal >= m_lowest && diagonal <= m_highest; }

    /// Goes over to the diagonals that one more change can reach, which are every other one.
    void Spread()
    {
        if (m_lowest > m_firstValid)
            (*this)[--m_lowest - 1] = m_unreached;
        else
            ++m_lowest;
        if (m_highest < m_lastValid)
            (*this)[++m_highest + 1] = m_unreached;
        else
            --m_highest;
    }

private:
    std::vector<int>& m_storage;
    int m_firstValid;
    int m_lastValid;
    int m_unreached;
    int m_lowest;
    int m_highest;
};

std::array<CLineDiff::Lines, 2> CLineDiff::Run(std::string first, std::string second, DiffOptions options)
{
    CLineDiff diff;
    diff.m_first.characters = std::move(first);
    diff.m_second.characters = std::move(second);
    SplitLines(diff.m_first, options);
    SplitLines(diff.m_second, options);
    diff.BuildClasses();

    const Point end{static_cast<int>(diff.m_first.classes.size()), static_cast<int>(diff.m_second.classes.size())};
    // Every diagonal, and one beyond at either side.
    diff.m_forward.resize(end.x + end.y + 3);
    diff.m_backward.resize(diff.m_forward.size());
    diff.CompareSeq({0, 0}, end);
    return {std::move(diff.m_first.lines), std::move(diff.m_second.lines)};
}

void CLineDiff::SplitLines(Text& text, DiffOptions options)
{
    std::string& characters = text.characters;
    if (!options.matchCase)
        CharLowerBuff(characters.data(), static_cast<DWORD>(characters.size()));

    const std::size_t count = std::ranges::count(characters, '\n') + 1;
    text.lines.reserve(count);
    text.folded.reserve(count);
    for (std::size_t start = 0; start <= characters.size();) {
        const std::size_t end = std::min(characters.find('\n', start), characters.size());
        const bool endsWithCrLf = end > start && end < characters.size() && characters[end - 1] == '\r';
        const std::span line(characters.data() + start, end - start - endsWithCrLf);
        text.lines.push_back({static_cast<int>(start), static_cast<int>(line.size())});
        text.folded.push_back(options.ignoreWhiteSpace ? FoldWhiteSpace(line)
                                                       : std::string_view(line.data(), line.size()));
        start = end + 1;
    }
}

void CLineDiff::BuildClasses()
{
    ClassTable table(m_first.lines.size() + m_second.lines.size());
    std::array<std::vector<int>, 2> classes;
    for (std::size_t text = 0; text < classes.size(); ++text) {
        const std::vector<std::string_view>& folded = (text == 0 ? m_first : m_second).folded;
        classes[text].reserve(folded.size());
        for (const std::string_view line : folded)
            classes[text].push_back(table.ClassOf(line));
    }
    SetAsideLonelyLines(classes, table.Count());
}

/// Leaving the lonely lines out loses no common line, so the search over the others still finds the fewest changes.
void CLineDiff::SetAsideLonelyLines(const std::array<std::vector<int>, 2>& classes, std::size_t classCount)
{
    // For each class, a bit for each text that has it.
    std::vector<unsigned char> texts(classCount);
    for (std::size_t text = 0; text < classes.size(); ++text) {
        for (const int lineClass : classes[text])
            texts[lineClass] |= static_cast<unsigned char>(1U << text);
    }
    constexpr unsigned char kInBoth = 0b11;
    for (std::size_t text = 0; text < classes.size(); ++text) {
        Text& side = text == 0 ? m_first : m_second;
        for (std::size_t line = 0; line < classes[text].size(); ++line) {
            const int lineClass = classes[text][line];
            if (texts[lineClass] != kInBoth) {
                side.lines[line].changed = true;
                continue;
            }
            side.classes.push_back(lineClass);
            side.lineOf.push_back(static_cast<int>(line));
        }
    }
}

void CLineDiff::MarkChanged(Text& text, int first, int end)
{
    for (int compared = first; compared < end; ++compared)
        text.lines[text.lineOf[compared]].changed = true;
}

CLineDiff::Point CLineDiff::SlideForward(Point from, Point limit) const
{
    while (from.x < limit.x && from.y < limit.y && m_first.classes[from.x] == m_second.classes[from.y])
        from = {from.x + 1, from.y + 1};
    return from;
}

CLineDiff::Point CLineDiff::SlideBackward(Point from, Point limit) const
{
    while (from.x > limit.x && from.y > limit.y && m_first.classes[from.x - 1] == m_second.classes[from.y - 1])
        from = {from.x - 1, from.y - 1};
    return from;
}

void CLineDiff::CompareSeq(Point low, Point high)
{
    low = SlideForward(low, high);
    high = SlideBackward(high, low);
    if (low.x == high.x || low.y == high.y) {
        MarkChanged(m_first, low.x, high.x);
        MarkChanged(m_second, low.y, high.y);
        return;
    }
    // Each half has half of the changes, so the recursion stays shallow.
    const Point middle = MiddleSnake(low, high);
    CompareSeq(low, middle);
    CompareSeq(middle, high);
}

/// Searches from both corners until the searches meet. The order of the steps decides which of several equally short
/// answers is found.
CLineDiff::Point CLineDiff::MiddleSnake(Point low, Point high)
{
    Frontier forward(m_forward, low, high, low, -1);
    Frontier backward(m_backward, low, high, high, INT_MAX);
    const bool meetGoingForward = (forward.Lowest() - backward.Lowest()) % 2 != 0;
    for (;;) {
        forward.Spread();
        for (int diagonal = forward.Highest(); diagonal >= forward.Lowest(); diagonal -= 2) {
            const int x = std::max(forward[diagonal - 1] + 1, forward[diagonal + 1]);
            const Point reached = SlideForward({x, x - diagonal}, high);
            forward[diagonal] = reached.x;
            if (meetGoingForward && backward.Covers(diagonal) && backward[diagonal] <= reached.x)
                return reached;
        }
        backward.Spread();
        for (int diagonal = backward.Highest(); diagonal >= backward.Lowest(); diagonal -= 2) {
            const int x = std::min(backward[diagonal - 1], backward[diagonal + 1] - 1);
            const Point reached = SlideBackward({x, x - diagonal}, low);
            backward[diagonal] = reached.x;
            if (!meetGoingForward && forward.Covers(diagonal) && reached.x <= forward[diagonal])
                return reached;
        }
    }
}
