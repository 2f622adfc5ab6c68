/*
 * Keeps a list box and the header above it in step through one vector of column widths. A dragged
 * divider, a fit to the text and a new layout all end in `ApplyWidths`, which hands the widths to
 * the list and the titles and then places the header. The header follows sideways scrolling from
 * the erase handler, which also draws the lines between the columns. Columns must be added before
 * the first `Layout`, because a multi-column list reads the first width there.
 */
#include "listing/HeaderListBox.h"

#include "framework/Gdi.h"
#include "framework/MessageMap.h"
#include "framework/ScopedValue.h"
#include "framework/StatusBar.h"
#include "obj/Registry.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr int kMaxColumnWidth = 4000;
constexpr int kHeaderPadding = 4;
/// A line between columns lies this far on either side of their border.
constexpr int kHalfLine = 1;

// Every width passes through here before it is stored, so none is below 20. `SetBriefColumns`
// depends on that: its loop would not end with a width of zero.
int ValidWidth(int width)
{
    return std::clamp(width, CHeaderListBox::kMinColumnWidth, kMaxColumnWidth);
}

} // namespace

const MessageMap& CPanelHeaderCtrl::GetMessageMap() const
{
    static const MessageMap map =
        MessageMapFor<CPanelHeaderCtrl>(CHeaderCtrl::GetMessageMap())
            .ReflectedNotify<NMHEADER>(HDN_ITEMCHANGED, &CPanelHeaderCtrl::OnItemChanged)
            .ReflectedNotify<NMHEADER>(HDN_DIVIDERDBLCLICK, &CPanelHeaderCtrl::OnDividerDoubleClick)
            .ReflectedNotify<NMHEADER>(HDN_ITEMCLICK, &CPanelHeaderCtrl::OnItemClick);
    return map;
}

void CPanelHeaderCtrl::OnItemChanged(NMHEADER& change)
{
    // `ApplyWidths` sets the titles' widths itself, which makes the header send this notification
    // too. Without the flag each of those would start another resize. In a multi-column list any
    // dragged title changes the one shared width.
    if (!m_owner.m_applyingWidths)
        m_owner.ResizeColumn(m_owner.ColumnOfTitle(change.iItem), GetItemWidth(change.iItem));
}

void CPanelHeaderCtrl::OnDividerDoubleClick(NMHEADER& click)
{
    m_owner.FitColumn(m_owner.ColumnOfTitle(click.iItem));
}

void CPanelHeaderCtrl::OnItemClick(NMHEADER& click)
{
    m_owner.OnTitleClick(m_owner.ColumnOfTitle(click.iItem));
}

const MessageMap& CHeaderListBox::GetMessageMap() const
{
    static const MessageMap map =
        MessageMapFor<CHeaderListBox>(CListBox::GetMessageMap()).On<WM_ERASEBKGND>(&CHeaderListBox::OnEraseBackground);
    return map;
}

bool CHeaderListBox::Create(DWORD style, HWND parent, UINT id)
{
    if (!CListBox::Create(style, {}, parent, id) ||
        !m_header.Create(WS_CHILD | WS_VISIBLE | HDS_BUTTONS, {}, parent, id))
        return false;
    m_header.SetFont(AfxGetStatusFont());
    return true;
}

void CHeaderListBox::AddColumn(UINT titleId, int width)
{
    m_lastTitle = LoadText(titleId);
    m_widths.push_back(ValidWidth(width));
    m_header.InsertItem(m_header.GetItemCount(), m_lastTitle, HDF_LEFT, m_widths.back());
}

void CHeaderListBox::Layout(const CRect& area)
{
    const CClientDC dc(m_header);
    const ScopedSelection font = dc.Select(m_header.GetFont());
    m_headerArea = area;
    // The titles get the height of their font plus 4 pixels, but no more than the area has, so the
    // list below never starts beneath the area's bottom.
    m_headerArea.bottom = std::min(area.bottom, area.top + dc.GetTextMetrics().tmHeight + kHeaderPadding);
    MoveWindow({area.left, m_headerArea.bottom, area.right, area.bottom});
    ApplyWidths();
}

CRect CHeaderListBox::GetCellRect(const CRect& item, int column) const
{
    // With widths of 120 and 400 and an item that starts at 0, column 1 runs from 121 to 519: one
    // pixel on either side is left to the lines.
    const int left = std::accumulate(m_widths.begin(), m_widths.begin() + column, item.left);
    return CRect(left + kHalfLine, item.top, left + m_widths[column] - kHalfLine, item.bottom);
}

int CHeaderListBox::GetScrollOffset() const
{
    // A multi-column list, or one without a horizontal scroll bar, counts as not shifted, so the
    // header and the lines stay where they are.
    return !IsMultiColumn() && (GetStyle() & WS_HSCROLL) ? GetScrollPos(*this, SB_HORZ) : 0;
}

void CHeaderListBox::ResizeColumn(int column, int width)
{
    m_widths[column] = ValidWidth(width);
    ApplyWidths();
}

void CHeaderListBox::FitColumn(int column)
{
    ResizeColumn(column, GetNeededWidth(column) + 2 * kHalfLine);
}

void CHeaderListBox::FitColumnFor(int column, int textWidth, int previousTextWidth)
{
    // A column of 100 whose texts were 80 wide has 18 to spare, so texts of 90 make it 110.
    // Without a previous width the same texts need 92, and the column stays at 100.
    const int room = previousTextWidth > 0 ? std::max(0, m_widths[column] - (previousTextWidth + 2 * kHalfLine)) : 0;
    const int width = textWidth + 2 * kHalfLine + room;
    if (previousTextWidth > 0 ? width != m_widths[column] : width > m_widths[column])
        ResizeColumn(column, width);
}

void CHeaderListBox::ApplyWidths()
{
    const ScopedValue applying(m_applyingWidths, true);
    if (IsMultiColumn())
        SetBriefColumns();
    else
        SetHorizontalExtent(std::reduce(m_widths.begin(), m_widths.end()));
    for (int title = 0; title < m_header.GetItemCount(); ++title)
        m_header.SetItemWidth(title, m_widths[ColumnOfTitle(title)]);
    PlaceHeader();
    Invalidate();
}

void CHeaderListBox::SetBriefColumns()
{
    // Titles are added until they cover the area: a width of 120 in an area of 500 needs five, as
    // the fifth starts at 480 and a sixth would start at 600.
    const int width = m_widths.front();
    SetColumnWidth(width);
    // Titles that are no longer needed stay, out of sight: the header may be in the middle of tracking one.
    for (int title = m_header.GetItemCount(); title * width < m_headerArea.Width(); ++title)
        m_header.InsertItem(title, m_lastTitle, HDF_LEFT, width);
}

/// The header cannot scroll, so it moves to the left with the list, and what sticks out there is cut off.
void CHeaderListBox::PlaceHeader()
{
    const int offset = GetScrollOffset();
    CRect place = m_headerArea;
    place.left -= offset;
    // This runs at every erase of the background, so an unchanged place has to end here; otherwise
    // each erase would move the header and invalidate the parent again.
    if (place == m_header.GetRectInParent())
        return;
    // The region counts from the header's own corner. Scrolled by 30, the window starts 30 to the
    // left of its area and shows only what lies from 30 on. The system owns the region after this
    // call, so it is not deleted here.
    SetWindowRgn(m_header, CreateRectRgn(offset, 0, place.Width(), place.Height()), false);
    m_header.MoveWindow(place);
    GetParent().Invalidate();
}

bool CHeaderListBox::OnEraseBackground(HDC target)
{
    // Every way of scrolling sideways comes by here.
    PlaceHeader();

    const CDC dc(target);
    const ColorSettings& colors = AfxGetRegistry()->colors;
    const CRect client = GetClientRect();
    dc.FillSolidRect(client, colors.normalBackground);
    // The first border is counted from the scrolled edge, so the lines move with the texts. Each
    // title adds one line, which in a multi-column list gives one after every repeat of the
    // column.
    int border = -GetScrollOffset();
    for (int title = 0; title < m_header.GetItemCount(); ++title) {
        border += m_widths[ColumnOfTitle(title)];
        dc.FillSolidRect(CRect(border - kHalfLine, client.top, border + kHalfLine, client.bottom), colors.normalText);
    }
    return true;
}
