/*
 * Works out where the panes and the splitters between them lie, which handle a point hits and what
 * a finished drag changes. One split divides the columns and each column has a row split of its
 * own, all in client pixels. HitTest turns a point into a SplitterHit, TrackerLines previews the
 * drag of that hit, and ApplyDrag carries it out by moving the splits and by showing or hiding
 * panes in the grid. What is a splitter and what is an edge handle follows from the panes visible
 * at that moment.
 */
#include "frame/SplitterLayout.h"

#include <algorithm>
#include <utility>

namespace {

/// How far into the client area its edges serve as handles for hidden panes.
constexpr int kEdgeZone = 3;
constexpr int kTrackerSize = 4;

/// Unlike std::clamp this takes any bounds; the upper one wins.
int Limit(int value, int low, int high)
{
    return std::min(std::max(value, low), high);
}

int FitSplit(int split, int oldExtent, int extent)
{
    constexpr int kMinimum = CSplitterLayout::kMinimumPaneSize;
    // Keeps the proportion: a split at 300 of 600 moves to 450 of 900. An old extent of 0 has no
    // proportion to keep, and dividing by it must be avoided.
    const int scaled = oldExtent > 0 ? split * extent / oldExtent : split;
    return Limit(scaled, kMinimum, extent - kMinimum - CSplitterLayout::kSplitterSize);
}

} // namespace

void CSplitterLayout::Fit(CSize client)
{
    // The first call puts the splitters in the middle. Since m_client then equals the new size,
    // the scaling below changes nothing and only the limits apply.
    if (!std::exchange(m_placed, true)) {
        m_client = client;
        MiddleHSplitter();
        MiddleVSplitter(kLeftColumn);
        MiddleVSplitter(kRightColumn);
    }
    m_columnSplit = FitSplit(m_columnSplit, m_client.cx, client.cx);
    for (int& split : m_rowSplit)
        split = FitSplit(split, m_client.cy, client.cy);
    // Only now, as the scaling above needs the former size.
    m_client = client;
}

CRect CSplitterLayout::PaneRect(const CYKPaneInfo& cell) const
{
    // A pane starts with the whole client area and gives up a side only to a neighbour that is
    // visible, so a lone pane fills the window.
    CRect rect(CPoint(), m_client);
    if (cell.IsHNeighbourVisible()) {
        if (cell.GetColumn() == kLeftColumn)
            rect.right = m_columnSplit;
        else
            rect.left = RightColumnStart();
    }
    if (cell.IsVNeighbourVisible()) {
        if (cell.GetRow() == kTopRow)
            rect.bottom = RowSplit(cell.GetColumn());
        else
            rect.top = RowSplit(cell.GetColumn()) + kSplitterSize;
    }
    return rect;
}

// Hit tests

SplitterHit CSplitterLayout::HitTest(CPoint point) const
{
    const CYKPaneInfo* left = m_grid.FirstVisible(kLeftColumn);
    const CYKPaneInfo* right = m_grid.FirstVisible(kRightColumn);
    if (!left || !right)
        return left || right ? HitLoneColumn(left ? *left : *right, point) : SplitterHit();

    // The gap between the columns belongs to both.
    SplitterHit hit;
    hit.columns = CRect(m_columnSplit, -kBorder, RightColumnStart(), m_client.cy + kBorder).PtInRect(point);
    // Over an undivided right column the first pixel of the gap is left to the left column. With
    // the split at 400, x 400 on the bottom edge can pull in the left pane alone, and the next
    // pixel of the gap pulls in both.
    const int rightStart = m_columnSplit + (right->IsVNeighbourVisible() ? 0 : 1);
    hit.rows[kLeftColumn] = point.x < RightColumnStart() && IsOnRowHandle(*left, point);
    hit.rows[kRightColumn] = point.x >= rightStart && IsOnRowHandle(*right, point);
    return hit;
}

/// The splitter between a column's panes, or the edge behind which one of them is hidden.
bool CSplitterLayout::IsOnRowHandle(const CYKPaneInfo& cell, CPoint point) const
{
    // A lone top pane has its hidden neighbour below: with a height of 600, y from 597 on is the
    // handle. A lone bottom pane answers to y below 3.
    if (!cell.IsVNeighbourVisible())
        return cell.GetRow() == kTopRow ? point.y >= m_client.cy - kEdgeZone : point.y < kEdgeZone;
    const int split = RowSplit(cell.GetColumn());
    // A column that fills the window has its splitter run out over the borders; beside another
    // column, HitTest narrows x to the right side.
    const int overhang = cell.IsHNeighbourVisible() ? 0 : kBorder;
    return CRect(-overhang, split, m_client.cx + overhang, split + kSplitterSize).PtInRect(point);
}

SplitterHit CSplitterLayout::HitLoneColumn(const CYKPaneInfo& cell, CPoint point) const
{
    const int column = cell.GetColumn();
    const bool onEdge[] = {point.x < kEdgeZone, point.x >= m_client.cx - kEdgeZone};

    SplitterHit hit;
    hit.columns = onEdge[kLeftColumn] || onEdge[kRightColumn];
    // Pulling at the edge on the visible column's own side brings the hidden column in there, so
    // the two must change places.
    hit.swap = onEdge[column];
    if (IsOnRowHandle(cell, point)) {
        // The rows are numbered as they will be after the swap, which ApplyDrag does first.
        hit.rows[hit.swap ? Other(column) : column] = true;
        hit.fullWidth = !hit.columns;
    }
    return hit;
}

// Dragging

std::vector<CRect> CSplitterLayout::TrackerLines(const SplitterHit& hit, CPoint point) const
{
    const auto follow = [](int at, int extent) {
        // The line is centred on the mouse and kept inside: with an extent of 600, a mouse at 300
        // gives 298 and one at 598 gives 594.
        return Limit(at, kTrackerSize, extent - kTrackerSize) - kTrackerSize / 2;
    };
    const int x = hit.columns ? follow(point.x, m_client.cx) : RightColumnStart();
    const int y = follow(point.y, m_client.cy);
    const int left = -kBorder;
    const int right = m_client.cx + kBorder;

    std::vector<CRect> lines;
    const auto addRow = [&](int from, int to, int top) { lines.emplace_back(from, top, to, top + kTrackerSize); };
    // The splitter of a divided column grows and shrinks with the column.
    const auto followsColumn = [&](int column) {
        const CYKPaneInfo& top = m_grid.At(column, kTopRow);
        return hit.columns && top.IsVisible() && top.IsVNeighbourVisible() && top.IsHNeighbourVisible();
    };

    if (hit.columns)
        lines.emplace_back(x, -kBorder, x + kTrackerSize, m_client.cy + kBorder);
    // A drag of both rows gives them the same height, so one line across the window shows it.
    if (hit.fullWidth || (hit.rows[kLeftColumn] && hit.rows[kRightColumn])) {
        addRow(left, right, y);
        return lines;
    }
    if (hit.rows[kLeftColumn])
        addRow(left, x, y);
    else if (followsColumn(kLeftColumn))
        addRow(left, x, RowSplit(kLeftColumn) - 1);
    if (hit.rows[kRightColumn])
        addRow(x, right, y);
    else if (followsColumn(kRightColumn))
        addRow(x + kTrackerSize, right, RowSplit(kRightColumn) - 1);
    return lines;
}

void CSplitterLayout::ApplyDrag(const SplitterHit& hit, CPoint point)
{
    // Must come first, since hit.rows and the columns below refer to the places after the swap.
    if (hit.swap)
        m_grid.SwapPanes();
    if (hit.columns)
        m_columnSplit = Limit(point.x, 0, m_client.cx) - kSplitterSize / 2;
    for (const int column : {kLeftColumn, kRightColumn}) {
        if (hit.rows[column])
            m_rowSplit[column] = Limit(point.y, 0, m_client.cy) - kSplitterSize / 2;
    }

    if (m_columnSplit < kMinimumPaneSize)
        return DragColumnAway(kLeftColumn);
    if (m_client.cx - m_columnSplit < kMinimumPaneSize)
        return DragColumnAway(kRightColumn);

    // A column that was pulled in from the edge becomes visible here, before the row drags work on
    // its panes.
    for (const int column : {kLeftColumn, kRightColumn}) {
        if (hit.columns && !m_grid.IsColumnVisible(column))
            m_grid.ShowSomething(true, column);
    }
    for (const int column : {kLeftColumn, kRightColumn}) {
        if (hit.rows[column])
            ApplyRowDrag(column);
    }
}

void CSplitterLayout::DragColumnAway(int column)
{
    // A column that was pulled in all the way takes the other's place; the window is never left empty.
    const bool otherShows = m_grid.IsColumnVisible(Other(column)) || m_grid.ShowSomething(true, Other(column));
    if (otherShows && m_grid.ShowSomething(false, column))
        MiddleHSplitter();
}

void CSplitterLayout::ApplyRowDrag(int column)
{
    if (m_rowSplit[column] < kMinimumPaneSize)
        DragRowAway(column, kTopRow);
    else if (m_client.cy + kSplitterSize - m_rowSplit[column] < kMinimumPaneSize)
        DragRowAway(column, kBottomRow);
    else
        m_grid.ShowPane(true, column, m_grid.At(column, kBottomRow).IsVisible() ? kTopRow : kBottomRow);
}

void CSplitterLayout::DragRowAway(int column, int row)
{
    // The other row is shown first, so the column keeps a pane, and if that fails this one is not
    // hidden.
    if (m_grid.ShowPane(true, column, Other(row)) && m_grid.ShowPane(false, column, row))
        MiddleVSplitter(column);
}
