#pragma once

#include "PanelApi.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// What counts as a difference between two lines.
struct DiffOptions {
    bool matchCase = false;
    /// White space at either end of a line is dropped, and each run of it in between counts as one blank.
    bool ignoreWhiteSpace = false;
};

/// A line of a compared text.
struct CDiffLine {
    int offset = 0;
    /// Without the line break.
    int length = 0;
    /// The line has no partner in the other text.
    bool changed = false;
};

/// Finds the fewest lines that must be taken from two texts to make them equal, by Myers' O(ND) algorithm in its
/// linear-space form. A line ends with LF or CR LF; the last runs to the end of the text, and so may be empty.
///
/// A line that has no equal in the other text is taken in every such answer, so it is marked at once and left out of
/// the search: the search's time grows with the product of the lines and the changes that it sees, and a text of
/// which every other line has been rewritten would otherwise cost it the square of its length.
class YK_PANEL_API CLineDiff {
public:
    using Lines = std::vector<CDiffLine>;

    /// The lines of the first text and of the second.
    static std::array<Lines, 2> Run(std::string first, std::string second, DiffOptions options);
    /// Whether two lines, as they are compared (folded as the options say), are the same.
    static bool SameLine(std::string_view first, std::string_view second) { return first == second; }

private:
    /// A place between the compared lines: `x` of those of the first text and `y` of the second lie before it.
    struct Point {
        int x;
        int y;
    };

    struct Text {
        std::string characters;
        Lines lines;
        /// What is compared of each line; lies in `characters`.
        std::vector<std::string_view> folded;
        /// The lines that the search compares, those that have an equal in the other text, by their class: equal
        /// lines of either text have the same number here.
        std::vector<int> classes;
        /// The line of `lines` that each entry of `classes` stands for.
        std::vector<int> lineOf;
    };

    class Frontier;

    static void SplitLines(Text& text, DiffOptions options);
    void BuildClasses();
    void SetAsideLonelyLines(const std::array<std::vector<int>, 2>& classes, std::size_t classCount);
    static void MarkChanged(Text& text, int first, int end);
    void CompareSeq(Point low, Point high);
    Point MiddleSnake(Point low, Point high);
    Point SlideForward(Point from, Point limit) const;
    Point SlideBackward(Point from, Point limit) const;

    Text m_first;
    Text m_second;
    /// The storage of the two frontiers.
    std::vector<int> m_forward;
    std::vector<int> m_backward;
};
