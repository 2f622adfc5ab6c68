#pragma once

#include "frame/PaneGrid.h"
#include "framework/Geometry.h"

#include <vector>

/// What the mouse is on. Where splitters cross, or in a corner, it is on several.
struct SplitterHit {
    bool columns = false; ///< the vertical splitter, or the edge from which a hidden column is pulled in
    bool rows[2] = {};    ///< the horizontal splitter of each column, or the edge from which a hidden row is pulled in
    bool fullWidth = false; ///< the horizontal splitter of a column that is shown alone
    bool swap = false;      ///< a lone column is pulled away from its own side, so the columns change places

    explicit operator bool() const { return columns || rows[kLeftColumn] || rows[kRightColumn]; }
    bool operator==(const SplitterHit&) const = default;
};

/// Where the splitters lie, and with that the panes, in the coordinates of the main window's client window.
class YK_FRAME_API CSplitterLayout {
public:
    static constexpr int kSplitterSize = 3;
    static constexpr int kMinimumPaneSize = 40;
    /// The sunken edge round the client area, where the outer panes have their borders.
    static constexpr int kBorder = 2;
    static constexpr int kMinimumClientSize = 4 * (kMinimumPaneSize + kSplitterSize) + 2 * kBorder;

    explicit CSplitterLayout(CPaneGrid& grid) : m_grid(grid) {}

    /// Scales the splitters to a new client size, or centres them the first time, and leaves every pane its minimum.
    void Fit(CSize client);
    /// Has the next `Fit` centre all splitters.
    void Reset() { m_placed = false; }

    /// The width of the left column.
    int ColumnSplit() const { return m_columnSplit; }
    int RightColumnStart() const { return m_columnSplit + kSplitterSize; }
    /// The height of a column's top pane.
    int RowSplit(int column) const { return m_rowSplit[column]; }
    CRect PaneRect(const CYKPaneInfo& cell) const;

    SplitterHit HitTest(CPoint point) const;
    /// The lines that show a drag at this point.
    std::vector<CRect> TrackerLines(const SplitterHit& hit, CPoint point) const;
    /// Ends a drag. Near an edge it hides the pane or column there; elsewhere it shows what was pulled in.
    void ApplyDrag(const SplitterHit& hit, CPoint point);

private:
    static constexpr int Middle(int extent) { return (extent - kSplitterSize) / 2; }
    void MiddleHSplitter() { m_columnSplit = Middle(m_client.cx); }
    void MiddleVSplitter(int column) { m_rowSplit[column] = Middle(m_client.cy); }

    bool IsOnRowHandle(const CYKPaneInfo& cell, CPoint point) const;
    SplitterHit HitLoneColumn(const CYKPaneInfo& cell, CPoint point) const;
    void DragColumnAway(int column);
    void DragRowAway(int column, int row);
    void ApplyRowDrag(int column);

    CPaneGrid& m_grid;
    CSize m_client;
    bool m_placed = false;
    int m_columnSplit = 0;
    int m_rowSplit[2] = {};
};
