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
class YK_PANEL_API CLineDiff {
public:
    using Lines = std::vector<CDiffLine>;

    /// The lines of the first text and of the second.
    static std::array<Lines, 2> Run(std::string first, std::string second, DiffOptions options);
    /// Whether two lines, as they are compared (folded as the options say), are the same.
    static bool SameLine(std::string_view first, std::string_view second) { return first == second; }

private:
    /// A place between lines: `x` lines of the first text and `y` of the second lie before it.
    struct Point {
        int x;
        int y;
    };

    struct Text {
        std::string characters;
        Lines lines;
        /// What is compared of each line; lies in `characters`.
        std::vector<std::string_view> folded;
        /// Equal lines, of either text, have the same number here: 0 for the first that comes, and so on.
        std::vector<int> classes;
    };

    class Frontier;

    static void SplitLines(Text& text, DiffOptions options);
    void BuildClasses();
    bool MarkForcedChanges();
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
