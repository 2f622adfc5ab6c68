#include "views/CalendarGrid.h"

#include "framework/Exception.h"
#include "framework/Gdi.h"
#include "framework/MessageMap.h"
#include "model/LocaleText.h"
#include "res/ViewIds.h"

namespace {

constexpr int kMargin = 2;
constexpr int kWeekdayRow = -1;
constexpr UINT kCentred = DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX;

// In dialog units.
constexpr int kCaptionHeight = 13;
constexpr int kCaptionGap = 2;

int ToPixelHeight(HWND dialog, int dialogUnits)
{
    CRect rect(0, 0, 0, dialogUnits);
    MapDialogRect(dialog, &rect);
    return rect.Height();
}

int GetTextColorOf(const CCalendarCells::Cell& cell)
{
    if (cell.selected)
        return COLOR_HIGHLIGHTTEXT;
    return cell.greyed ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT;
}

} // namespace

const MessageMap& CCalendarGrid::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CCalendarGrid>(CWnd::GetMessageMap())
                                      .On<WM_PAINT>(&CCalendarGrid::OnPaint)
                                      .On<WM_KEYDOWN>(&CCalendarGrid::OnKeyDown)
                                      .On<WM_LBUTTONDOWN>(&CCalendarGrid::OnLButtonDown)
                                      .On<WM_LBUTTONDBLCLK>(&CCalendarGrid::OnLButtonDown)
                                      .On<WM_GETDLGCODE>([](CCalendarGrid&) { return DLGC_WANTARROWS; })
                                      .On<WM_SETFOCUS>([](CCalendarGrid& grid) { grid.Invalidate(); })
                                      .On<WM_KILLFOCUS>([](CCalendarGrid& grid) { grid.Invalidate(); });
    return map;
}

void CCalendarGrid::Bind(WindowRef placeholder, SchedTime date)
{
    CRect caption = placeholder.GetRectInParent();
    CRect grid = caption;
    caption.bottom = caption.top + ToPixelHeight(placeholder.GetParent(), kCaptionHeight);
    grid.top = caption.bottom + ToPixelHeight(placeholder.GetParent(), kCaptionGap);
    const auto turning = [this](int year, int month) {
        ShowMonth({year, month});
        OnSelectionChanged();
    };
    if (!m_caption.Create(placeholder, caption, turning))
        throw CResourceException();
    SetDate(date);
    Replace(placeholder, grid, m_caption);
}

void CCalendarGrid::Bind(WindowRef placeholder, const CSchedSets& sets, SchedField field)
{
    m_cells.ShowField(sets, field);
    Replace(placeholder, placeholder.GetRectInParent(), placeholder);
}

void CCalendarGrid::Replace(WindowRef placeholder, const CRect& rect, HWND previous)
{
    if (!Create(nullptr, "", WS_VISIBLE | WS_TABSTOP | WS_GROUP, rect, placeholder.GetParent(),
                placeholder.GetDlgCtrlID()))
        throw CResourceException();
    SetWindowPos(previous, {}, SWP_NOMOVE | SWP_NOSIZE);
    ::DestroyWindow(placeholder);
}

void CCalendarGrid::ShowMonth(WallTime date)
{
    m_cells.ShowMonth(date, ToWallTime(GetCurrentSchedTime()), GetFirstWeekday());
    m_caption.ShowMonth(m_cells.GetDate().year, m_cells.GetDate().month);
    Invalidate();
}

CRect CCalendarGrid::GetCellRect(int column, int row) const
{
    CRect area = GetClientRect();
    area.DeflateRect(kMargin, kMargin);
    const int headerRows = m_cells.IsMonthShown() ? 1 : 0;
    const auto corner = [&](int x, int y) {
        return CPoint(area.left + area.Width() * x / m_cells.GetColumns(),
                      area.top + area.Height() * (y + headerRows) / (m_cells.GetRows() + headerRows));
    };
    return CRect(corner(column, row), corner(column + 1, row + 1));
}

CRect CCalendarGrid::GetCellRect(int cell) const
{
    return GetCellRect(cell % m_cells.GetColumns(), cell / m_cells.GetColumns());
}

void CCalendarGrid::OnSelectionChanged()
{
    Invalidate();
    m_notifyTarget.SendCommand(ID_DATE_PICKED);
}

void CCalendarGrid::OnPaint()
{
    const CPaintDC screen(*this);
    const CRect client = GetClientRect();
    const CMemoryDC dc(screen, client.Size());
    const auto font = dc.Select(GetParent().GetFont());
    dc.FillSolidRect(client, GetSysColor(COLOR_WINDOW));
    dc.Draw3dRect(client, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
    dc.SetBkMode(TRANSPARENT);
    if (m_cells.IsMonthShown())
        DrawWeekdays(dc);

    for (int index = 0; const CCalendarCells::Cell& cell : m_cells.GetCells()) {
        CRect rect = GetCellRect(index++);
        // A line of the background keeps selected neighbours apart.
        rect.right -= 1;
        rect.bottom -= 1;
        dc.FillSolidRect(rect, GetSysColor(cell.selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        dc.SetTextColor(GetSysColor(GetTextColorOf(cell)));
        dc.DrawText(cell.text, rect, kCentred);
    }
    screen.BitBlt(client, dc);
    if (HasFocus())
        screen.DrawFocusRect(GetCellRect(m_cells.GetFocusCell()));
}

void CCalendarGrid::DrawWeekdays(const CDC& dc) const
{
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    for (int column = 0; column < kDaysPerWeek; ++column) {
        CRect rect = GetCellRect(column, kWeekdayRow);
        rect.bottom -= kMargin;
        dc.DrawText(GetShortWeekdayName((GetFirstWeekday() + column) % kDaysPerWeek), rect, kCentred);
        dc.FillSolidRect(CRect(rect.left, rect.bottom, rect.right, rect.bottom + 1), GetSysColor(COLOR_BTNSHADOW));
    }
}

void CCalendarGrid::OnKeyDown(UINT key)
{
    const SelectKeys keys{.shift = IsKeyHeld(VK_SHIFT), .control = IsKeyHeld(VK_CONTROL)};
    const int focus = m_cells.GetFocusCell();
    switch (key) {
    case VK_SPACE:
        m_cells.Select(focus, keys);
        break;
    case VK_HOME:
    case VK_END:
        m_cells.MoveTo(key == VK_HOME ? 0 : m_cells.GetCount() - 1, keys);
        break;
    case VK_LEFT:
    case VK_RIGHT:
        m_cells.MoveTo(key == VK_LEFT ? focus - 1 : focus + 1, keys);
        break;
    case VK_UP:
    case VK_DOWN:
        m_cells.MoveTo(key == VK_UP ? focus - m_cells.GetColumns() : focus + m_cells.GetColumns(), keys);
        break;
    default:
        return;
    }
    OnSelectionChanged();
}

void CCalendarGrid::OnLButtonDown(UINT keys, CPoint point)
{
    SetFocus();
    for (int cell = 0; cell < m_cells.GetCount(); ++cell) {
        if (GetCellRect(cell).PtInRect(point)) {
            m_cells.Select(cell, {.shift = (keys & MK_SHIFT) != 0, .control = (keys & MK_CONTROL) != 0});
            OnSelectionChanged();
        }
    }
}
