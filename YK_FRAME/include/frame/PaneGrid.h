#pragma once

#include "frame/PaneInfo.h"

#include <array>
#include <optional>

/// What the grid needs done with real panes.
class CPaneSite {
public:
    /// Creates a pane, whose frame reports to `CPaneGrid::Bind` and, if the pane fails after that, to `Unbind`.
    virtual bool CreatePaneOfKind(PaneKind kind) = 0;
    virtual bool CanClosePane(CYKFrameWnd& frame) = 0;
    virtual bool CanHidePane(CYKFrameWnd& frame) = 0;
    virtual void RefreshPane(CYKFrameWnd& frame) = 0;
    virtual void ActivatePane(CYKFrameWnd& frame) = 0;
    /// The frame has left the grid, and is to be closed after the next layout.
    virtual void DiscardPane(CYKFrameWnd& frame) = 0;
    virtual void LayOutPanes() = 0;

protected:
    ~CPaneSite() = default;
};

/// Two columns by two rows of cells, and the rules by which panes open, hide and close in them. It touches no window:
/// those follow at the next layout.
class YK_FRAME_API CPaneGrid {
public:
    /// For `OpenPane`: the kind that the cell has.
    static constexpr PaneKind kOwnKind = 0;

    /// `kinds` is by row, then column.
    CPaneGrid(CPaneSite& site, const PaneKind (&kinds)[2][2]);
    CPaneGrid(const CPaneGrid&) = delete;
    CPaneGrid& operator=(const CPaneGrid&) = delete;

    const CYKPaneInfo& At(int column, int row) const { return m_cells[column * 2 + row]; }
    /// The left column first, the top row first.
    const std::array<CYKPaneInfo, 4>& Cells() const { return m_cells; }
    /// Null for a frame that is not in the grid.
    const CYKPaneInfo* Find(const CYKFrameWnd* frame) const;
    /// The visible pane in the other column, in the same row if there is one.
    const CYKPaneInfo* FindNeighbour(const CYKPaneInfo& cell) const;
    /// The upper visible pane of a column.
    const CYKPaneInfo* FirstVisible(int column) const;
    bool IsColumnVisible(int column) const { return FirstVisible(column) != nullptr; }
    int VisibleCount() const;
    int PaneCount() const;

    /// Makes the cell show a pane of the kind, in the place of one of another kind. An editor is always replaced, since
    /// it takes its file when it opens. After a failure the window shows what it showed before, as far as it can.
    bool OpenPane(int column, int row, PaneKind kind, PaneStyle style);
    /// Showing an empty cell opens a pane of its kind; hiding an editor in the bottom row closes it.
    bool ShowPane(bool show, int column, int row);
    /// Hides a column, or shows the rows that were visible in the column hidden last.
    bool ShowSomething(bool show, int column);
    /// Closes a pane unless it is the last or refuses, and lays out.
    bool CloseFrame(CYKFrameWnd& frame);
    void SwapPanes();

    /// Puts a new frame into the cell for which it is being created; false when no cell waits for one.
    bool Bind(CYKFrameWnd& frame);
    /// Empties the cell of a frame that is being destroyed.
    void Unbind(const CYKFrameWnd& frame);
    void CleanChanged();

private:
    CYKPaneInfo& Cell(int column, int row) { return m_cells[column * 2 + row]; }
    void NumberCells();
    void SetInfo(CYKPaneInfo& cell, PaneKind kind, PaneStyle style);
    void SetChild(CYKPaneInfo& cell, CYKFrameWnd& frame);
    void SetVisible(CYKPaneInfo& cell);
    void SetInvisible(CYKPaneInfo& cell);
    void SetEmpty(CYKPaneInfo& cell);
    /// Shows the first other pane unless one is visible.
    void ShowAnyPaneBut(const CYKPaneInfo& except);

    bool CreatePane(CYKPaneInfo& cell, PaneKind kind, PaneStyle style);
    bool ReopenPane(CYKPaneInfo& cell, PaneKind kind, PaneStyle style);
    bool ReplacePane(CYKPaneInfo& cell, PaneKind kind, PaneStyle style);
    void PaneInitialUpdate(CYKPaneInfo& cell);
    bool ClosePane(CYKPaneInfo& cell);
    void RemovePane(CYKPaneInfo& cell);
    bool ShowColumn(int column);
    bool HideRows(int column);

    CPaneSite& m_site;
    std::array<CYKPaneInfo, 4> m_cells;
    CYKPaneInfo* m_pending = nullptr;
    std::optional<std::array<bool, 2>> m_hiddenRows; ///< one memory serves both columns
};
