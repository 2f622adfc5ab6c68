/*
 * Keeps the two by two grid of pane cells and decides which of them show as panes open, close,
 * hide and swap. A cell keeps its kind after its frame has gone, so an empty cell can be opened
 * again. CreatePane leaves the cell in m_pending and asks the site for a pane; the new frame
 * claims the cell through Bind, which shows it and hides what its style covers. ShowPane,
 * CloseFrame and ClosePane ask the site before they hide or close a pane, and what the answer
 * rests on is checked again after a question about closing.
 */
#include "frame/PaneGrid.h"

#include "framework/ScopedValue.h"

#include <algorithm>

bool CYKPaneInfo::IsHNeighbourVisible() const
{
    // Either row of the other column counts, whereas the vertical neighbour is one particular
    // cell.
    return m_grid->IsColumnVisible(Other(m_column));
}

bool CYKPaneInfo::IsVNeighbourVisible() const
{
    return m_grid->At(m_column, Other(m_row)).IsVisible();
}

CPaneGrid::CPaneGrid(CPaneSite& site, const PaneKind (&kinds)[2][2]) : m_site(site)
{
    // The cells must know their row and column before these serve as indices into the kinds, which
    // are given row by row.
    NumberCells();
    for (CYKPaneInfo& cell : m_cells) {
        cell.m_grid = this;
        cell.m_kind = kinds[cell.m_row][cell.m_column];
    }
}

// Questions

const CYKPaneInfo* CPaneGrid::Find(const CYKFrameWnd* frame) const
{
    const auto found = std::ranges::find(m_cells, frame, &CYKPaneInfo::GetFrame);
    // A null frame would otherwise match the first cell without one.
    return frame && found != m_cells.end() ? &*found : nullptr;
}

const CYKPaneInfo* CPaneGrid::FindNeighbour(const CYKPaneInfo& cell) const
{
    const CYKPaneInfo& beside = At(Other(cell.m_column), cell.m_row);
    // If the cell in the same row is hidden, the other row of that column stands in for it; null
    // means that the whole column is hidden.
    return beside.m_visible ? &beside : FirstVisible(beside.m_column);
}

const CYKPaneInfo* CPaneGrid::FirstVisible(int column) const
{
    for (const int row : {kTopRow, kBottomRow}) {
        if (At(column, row).m_visible)
            return &At(column, row);
    }
    return nullptr;
}

int CPaneGrid::VisibleCount() const
{
    return static_cast<int>(std::ranges::count_if(m_cells, &CYKPaneInfo::IsVisible));
}

int CPaneGrid::PaneCount() const
{
    // Hidden panes count too, unlike in VisibleCount.
    return static_cast<int>(std::ranges::count(m_cells, false, &CYKPaneInfo::IsEmpty));
}

// Cells

void CPaneGrid::NumberCells()
{
    for (const int column : {kLeftColumn, kRightColumn}) {
        for (const int row : {kTopRow, kBottomRow}) {
            Cell(column, row).m_column = column;
            Cell(column, row).m_row = row;
        }
    }
}

void CPaneGrid::SetInfo(CYKPaneInfo& cell, PaneKind kind, PaneStyle style)
{
    cell.m_kind = kind;
    cell.m_style = style;
}

void CPaneGrid::SetChild(CYKPaneInfo& cell, CYKFrameWnd& frame)
{
    cell.m_frame = &frame;
}

void CPaneGrid::SetVisible(CYKPaneInfo& cell)
{
    if (cell.IsEmpty() || cell.m_visible)
        return;
    cell.m_visible = true;
    // The mark stays until CleanChanged, even if the cell is hidden again before that.
    cell.m_changed = true;
    m_site.RefreshPane(*cell.m_frame);
}

void CPaneGrid::SetInvisible(CYKPaneInfo& cell)
{
    if (cell.IsEmpty() || !cell.m_visible)
        return;
    cell.m_visible = false;
    cell.m_changed = true;
}

void CPaneGrid::SetEmpty(CYKPaneInfo& cell)
{
    // Must come before the frame is cleared, since SetInvisible passes over empty cells and would
    // leave this one marked visible. The kind stays, for ShowPane to open the cell again.
    SetInvisible(cell);
    cell.m_frame = nullptr;
    std::ranges::fill(cell.m_coveredRows, false);
}

void CPaneGrid::ShowAnyPaneBut(const CYKPaneInfo& except)
{
    const auto isOther = [&](const CYKPaneInfo& cell) { return &cell != &except && !cell.IsEmpty(); };
    // Nothing is done while some other pane shows. If only the excepted one does, 1 - 1 gives 0
    // and the first other cell with a frame is shown.
    const int othersVisible = VisibleCount() - (except.m_visible ? 1 : 0);
    if (const auto first = std::ranges::find_if(m_cells, isOther); othersVisible == 0 && first != m_cells.end())
        SetVisible(*first);
}

void CPaneGrid::CleanChanged()
{
    for (CYKPaneInfo& cell : m_cells)
        cell.m_changed = false;
}

void CPaneGrid::SwapPanes()
{
    for (const int row : {kTopRow, kBottomRow})
        std::swap(Cell(kLeftColumn, row), Cell(kRightColumn, row));
    // The swapped cells still carry their old columns. A reference to a cell stays with the place,
    // not with the pane that moved.
    NumberCells();
}

// Opening

bool CPaneGrid::OpenPane(int column, int row, PaneKind kind, PaneStyle style)
{
    CYKPaneInfo& cell = Cell(column, row);
    if (kind == kOwnKind)
        kind = cell.m_kind;

    if (cell.IsEmpty() ? CreatePane(cell, kind, style) : ReopenPane(cell, kind, style))
        return true;
    if (VisibleCount() == 0)
        ShowAnyPaneBut(cell);
    m_site.LayOutPanes();
    return false;
}

bool CPaneGrid::CreatePane(CYKPaneInfo& cell, PaneKind kind, PaneStyle style)
{
    // Kept for the way back: PaneInitialUpdate may hide neighbours before the creation turns out
    // to have failed.
    const std::array before = m_cells;
    SetInfo(cell, kind, style);
    // Has to be noted now, because the new pane hides these rows as soon as it is bound. With only
    // the top one visible beside it, the result is {true, false}.
    for (const int row : {kTopRow, kBottomRow})
        cell.m_coveredRows[row] = style == PaneStyle::FillsWindow && At(Other(cell.m_column), row).m_visible;

    // Bind takes the cell from here when the site creates the frame.
    const ScopedValue waiting(m_pending, &cell);
    if (m_site.CreatePaneOfKind(kind))
        return true;

    // A pane takes its place before it loads its document, so its neighbours may have made room in vain.
    for (const CYKPaneInfo& was : before) {
        // Only visibility is put back. A neighbour that was closed in the meantime stays closed,
        // since SetVisible passes over empty cells.
        CYKPaneInfo& now = Cell(was.m_column, was.m_row);
        if (was.m_visible)
            SetVisible(now);
        else
            SetInvisible(now);
    }
    return false;
}

bool CPaneGrid::ReopenPane(CYKPaneInfo& cell, PaneKind kind, PaneStyle style)
{
    // An open editor is replaced even by its own kind; other panes of the same kind are used again
    // as they are.
    if (kind != cell.m_kind || kind == ID_PANEL_EDIT)
        return ReplacePane(cell, kind, style);
    // Set before PaneInitialUpdate, which goes by the style to decide what to hide.
    SetInfo(cell, kind, style);
    if (cell.m_visible)
        m_site.ActivatePane(*cell.m_frame);
    else
        PaneInitialUpdate(cell);
    return true;
}

bool CPaneGrid::ReplacePane(CYKPaneInfo& cell, PaneKind kind, PaneStyle style)
{
    // A copy, because closing empties the cell and CreatePane overwrites its kind.
    const CYKPaneInfo former = cell;
    if (!ClosePane(cell))
        return false;
    if (CreatePane(cell, kind, style))
        return true;

    if (!former.m_visible)
        return false;
    // An editor or a viewer has lost its file by now; a panel finds its directory again.
    if (IsEditorOrViewerKind(former.m_kind) || !CreatePane(cell, former.m_kind, PaneStyle::Plain))
        SetVisible(Cell(cell.m_column, Other(cell.m_row)));
    return false;
}

bool CPaneGrid::Bind(CYKFrameWnd& frame)
{
    // Taken out at once, so that a further frame made during the same creation does not claim the
    // cell as well; it gets false.
    CYKPaneInfo* cell = std::exchange(m_pending, nullptr);
    if (!cell)
        return false;
    SetChild(*cell, frame);
    PaneInitialUpdate(*cell);
    return true;
}

void CPaneGrid::Unbind(const CYKFrameWnd& frame)
{
    // A frame that RemovePane has already taken out is no longer found, and nothing happens.
    if (const CYKPaneInfo* cell = Find(&frame))
        SetEmpty(Cell(cell->m_column, cell->m_row));
}

void CPaneGrid::PaneInitialUpdate(CYKPaneInfo& cell)
{
    // First, so that an editor which closes for this pane finds no gap to fill.
    SetVisible(cell);
    if (cell.m_style == PaneStyle::FillsWindow)
        HideRows(Other(cell.m_column));
    if (cell.m_style != PaneStyle::Plain)
        ShowPane(false, cell.m_column, Other(cell.m_row));
    m_site.LayOutPanes();
}

// Showing and hiding

bool CPaneGrid::ShowPane(bool show, int column, int row)
{
    CYKPaneInfo& cell = Cell(column, row);
    // The answer tells whether the wanted state holds, so a cell that already has it is a success.
    if (show == cell.m_visible)
        return true;
    // An empty cell is never visible, so `show` is true here and the last kind is opened again.
    if (cell.IsEmpty())
        return OpenPane(column, row, kOwnKind, PaneStyle::Plain);
    if (!show && !m_site.CanHidePane(*cell.m_frame))
        return false;
    // An editor in the bottom row is closed instead of hidden, which can still be refused and may
    // bring back the pane above.
    if (!show && cell.m_kind == ID_PANEL_EDIT && row == kBottomRow)
        return ClosePane(cell);
    if (show)
        SetVisible(cell);
    else
        SetInvisible(cell);
    return true;
}

bool CPaneGrid::ShowSomething(bool show, int column)
{
    if (show)
        return ShowColumn(column);
    // Read before hiding and kept only if that succeeds. If just the bottom row showed, {false,
    // true} lets ShowColumn bring back that row alone.
    const std::array rows = {At(column, kTopRow).m_visible, At(column, kBottomRow).m_visible};
    if (!HideRows(column))
        return false;
    m_hiddenRows = rows;
    return true;
}

bool CPaneGrid::ShowColumn(int column)
{
    // The remembered rows serve once, even if the column turns out to be visible already; without
    // them both rows are shown.
    const std::array rows = std::exchange(m_hiddenRows, std::nullopt).value_or(std::array{true, true});
    if (IsColumnVisible(column))
        return true;
    // Both rows are hidden here.
    for (const int row : {kTopRow, kBottomRow}) {
        if (rows[row])
            SetVisible(Cell(column, row));
    }
    // A cell that held an editor last has no file to open one with.
    return IsColumnVisible(column) || ShowPane(true, column, kTopRow) ||
           OpenPane(column, kTopRow, ID_PANEL_BRIEFPANEL, PaneStyle::Plain);
}

bool CPaneGrid::HideRows(int column)
{
    // The column is hidden as a whole or not at all: if the bottom row refuses, the top one is put
    // back as it was.
    const bool topWasVisible = At(column, kTopRow).m_visible;
    if (!ShowPane(false, column, kTopRow))
        return false;
    const bool hidden = ShowPane(false, column, kBottomRow);
    // An editor that closes brings the pane above it back, which is not wanted here.
    if (!hidden && topWasVisible)
        SetVisible(Cell(column, kTopRow));
    else
        SetInvisible(Cell(column, kTopRow));
    return hidden;
}

// Closing

bool CPaneGrid::CloseFrame(CYKFrameWnd& frame)
{
    // The last pane is not closed, even if others could be opened in its place.
    if (!Find(&frame) || PaneCount() == 1 || !m_site.CanClosePane(frame))
        return false;
    // Looked up only now: the question has pumped messages.
    if (const CYKPaneInfo* cell = Find(&frame)) {
        // Another pane is shown before this one goes, so that the window is not left empty.
        ShowAnyPaneBut(*cell);
        RemovePane(Cell(cell->m_column, cell->m_row));
    }
    m_site.LayOutPanes();
    return true;
}

bool CPaneGrid::ClosePane(CYKPaneInfo& cell)
{
    CYKFrameWnd* frame = cell.m_frame;
    // The cell must not be empty. The question may let the cell change hands, so the frame is
    // compared before it is removed.
    if (!m_site.CanClosePane(*frame) || cell.m_frame != frame)
        return false;
    RemovePane(cell);
    return true;
}

void CPaneGrid::RemovePane(CYKPaneInfo& cell)
{
    m_site.DiscardPane(*cell.m_frame);
    // Beside a visible column only a bottom pane uncovers something, the one above it. Otherwise
    // the pane had the full width, and the other column returns to the rows that were covered.
    if (cell.IsHNeighbourVisible()) {
        if (cell.m_row == kBottomRow)
            SetVisible(Cell(cell.m_column, kTopRow));
    } else {
        ShowColumn(cell.m_column);
        for (const int row : {kTopRow, kBottomRow}) {
            if (cell.HasHNeighbour(row))
                SetVisible(Cell(Other(cell.m_column), row));
            else
                SetInvisible(Cell(Other(cell.m_column), row));
        }
    }
    // Last, because it clears m_coveredRows. An emptied cell could also leave its column hidden,
    // and ShowColumn would then open a new pane there.
    SetEmpty(cell);
}
