#pragma once

#include "frame/Api.h"
#include "resources/PaneKind.h"

class CPaneGrid;
class CYKFrameWnd;

constexpr int kLeftColumn = 0;
constexpr int kRightColumn = 1;
constexpr int kTopRow = 0;
constexpr int kBottomRow = 1;

/// The other column, or the other row.
constexpr int Other(int columnOrRow)
{
    return 1 - columnOrRow;
}

/// How a pane treats its neighbours when it opens.
enum class PaneStyle {
    Plain = 1,   ///< leaves them alone
    FillsColumn, ///< hides the other row of its column
    FillsWindow, ///< hides them all; the other column comes back when the pane closes
};

/// One cell of the pane grid: empty, or holding a pane that is shown or hidden. Only the grid changes it.
class YK_FRAME_API CYKPaneInfo {
public:
    /// Null in an empty cell.
    CYKFrameWnd* GetFrame() const { return m_frame; }
    int GetColumn() const { return m_column; }
    int GetRow() const { return m_row; }
    /// The kind of the cell's pane; in an empty cell, the kind that showing it would open.
    PaneKind GetIDKind() const { return m_kind; }
    PaneStyle GetStyle() const { return m_style; }

    bool IsEmpty() const { return !m_frame; }
    bool IsVisible() const { return m_visible; }
    bool Shows(PaneKind kind) const { return m_visible && m_kind == kind; }
    /// Whether the cell was shown or hidden since the last layout.
    bool IsChanged() const { return m_changed; }
    /// Whether the other column shows a pane.
    bool IsHNeighbourVisible() const;
    /// Whether the other row of this column shows a pane.
    bool IsVNeighbourVisible() const;
    /// Whether this pane, filling the window, hid that row of the other column when it opened.
    bool HasHNeighbour(int row) const { return m_coveredRows[row]; }

private:
    friend CPaneGrid;

    const CPaneGrid* m_grid = nullptr;
    CYKFrameWnd* m_frame = nullptr;
    int m_column = kLeftColumn;
    int m_row = kTopRow;
    PaneKind m_kind = 0;
    PaneStyle m_style = PaneStyle::Plain;
    bool m_visible = false;
    bool m_changed = false;
    bool m_coveredRows[2] = {}; ///< the rows of the other column that a pane which fills the window has hidden
};
