#include "config/ColorPopupDlg.h"

#include "framework/CommonDialogs.h"
#include "framework/DisabledScope.h"
#include "framework/MessageMap.h"
#include "framework/ScopedValue.h"
#include "framework/WorkArea.h"
#include "resources/ConfigIds.h"

#include <algorithm>

namespace {

constexpr int kColumns = 4;
constexpr int kRows = 5;
constexpr int kCellCount = kColumns * kRows;
constexpr int kGap = 2;
constexpr int kCellEdge = 2;
/// From the separator line to the grid above it, and to the button below it.
constexpr int kSeparatorMargin = 3;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
/// The framed cell's black frame, and inside it a white one, so that it stands out from any colour around or in it.
constexpr int kFrameWidth = 2;

/// The cell of a colour: a palette index as the cells give, or the same colour given as red, green and blue.
std::optional<int> CellOfColor(COLORREF color)
{
    // A palette index is 0x01 in the top byte and the index in the low word.
    constexpr COLORREF kPaletteIndex = PALETTEINDEX(0);
    constexpr COLORREF kKindMask = 0xFF'00'00'00;
    constexpr COLORREF kIndexMask = 0xFF'FF;
    if ((color & kKindMask) == kPaletteIndex) {
        const int index = static_cast<int>(color & kIndexMask);
        return index < kCellCount ? std::optional(index) : std::nullopt;
    }
    PALETTEENTRY entries[kCellCount] = {};
    const auto palette = static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
    const int count = static_cast<int>(GetPaletteEntries(palette, 0, kCellCount, entries));
    for (int index = 0; index < count; ++index) {
        if (RGB(entries[index].peRed, entries[index].peGreen, entries[index].peBlue) == color)
            return index;
    }
    return std::nullopt;
}

} // namespace

CColorPopupDlg::CColorPopupDlg(std::function<void(COLORREF)> onChoice)
    : CDialog(IDD_COLOR_POPUP), m_onChoice(std::move(onChoice))
{
}

const MessageMap& CColorPopupDlg::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CColorPopupDlg>(CDialog::GetMessageMap())
                                      .On<WM_PAINT>(&CColorPopupDlg::OnPaint)
                                      .On<WM_MOUSEMOVE>(&CColorPopupDlg::OnMouseMove)
                                      .On<WM_LBUTTONUP>(&CColorPopupDlg::OnLButtonUp)
                                      .On<WM_ACTIVATE>(&CColorPopupDlg::OnActivate)
                                      .On<WM_SETFOCUS>(&CColorPopupDlg::OnSetFocus)
                                      .Command(IDC_OTHER_COLORS, &CColorPopupDlg::OnOtherColors);
    return map;
}

void CColorPopupDlg::OpenBelow(WindowRef anchor, COLORREF current)
{
    DestroyWindow();
    m_hovered = CellOfColor(current);
    GetCursorPos(&m_pointer);
    if (!Create(anchor.GetTopLevel()))
        return;

    const CSize size = ArrangeControls();
    const CRect button = anchor.GetWindowRect();
    const CRect screen = WorkAreaAround(anchor);
    const bool fitsBelow = button.bottom + size.cy <= screen.bottom;
    const CPoint origin(std::min(button.left, screen.right - size.cx),
                        fitsBelow ? button.bottom : button.top - size.cy);
    MoveWindow(CRect(origin, size));
    ShowWindow(SW_SHOW);
    // The keys start from the current colour, whose cell therefore holds the focus.
    PlaceFocus();
}

/// Takes the size of the cells from the template's width, and answers the size that the window then needs.
CSize CColorPopupDlg::ArrangeControls()
{
    const CRect client = GetClientRect();
    m_cellSize = (client.Width() - kColumns * kGap - 2 * GetSystemMetrics(SM_CXDLGFRAME)) / kColumns;

    const CRect lastCell = GetCellRect(kCellCount - 1);
    const WindowRef other = GetDlgItem(IDC_OTHER_COLORS);
    const int top = lastCell.bottom + 2 * kSeparatorMargin + kGap;
    const CRect button(GetCellRect(0).left, top, lastCell.right, top + other.GetWindowRect().Height());
    other.MoveWindow(button);
    return CSize(button.right + 1, button.bottom + 1) + (GetWindowRect().Size() - client.Size());
}

CRect CColorPopupDlg::GetCellRect(int index) const
{
    const int pitch = m_cellSize + kGap;
    return CRect(CPoint(index / kRows * pitch + 1, index % kRows * pitch + 1), CSize(m_cellSize, m_cellSize));
}

std::optional<int> CColorPopupDlg::CellAt(CPoint point) const
{
    const int column = (point.x - 1) / (m_cellSize + kGap);
    const int row = (point.y - 1) / (m_cellSize + kGap);
    if (column < 0 || column >= kColumns || row < 0 || row >= kRows)
        return std::nullopt;
    return column * kRows + row;
}

void CColorPopupDlg::OnPaint()
{
    const CPaintDC dc(*this);
    for (int index = 0; index < kCellCount; ++index)
        DrawCell(dc, index);
    CRect separator = GetClientRect();
    separator.top = GetCellRect(kCellCount - 1).bottom + kSeparatorMargin;
    dc.DrawEdge(separator, EDGE_ETCHED, BF_TOP);
}

void CColorPopupDlg::DrawCell(const CDC& dc, int index) const
{
    CRect cell = GetCellRect(index);
    if (index == m_hovered) {
        const CBrush black(kBlack);
        for (int line = 0; line < kFrameWidth; ++line) {
            dc.FrameRect(cell, black);
            cell.DeflateRect(1, 1);
        }
        dc.FrameRect(cell, CBrush(kWhite));
        cell.DeflateRect(1, 1);
    } else {
        dc.DrawEdge(cell, EDGE_SUNKEN, BF_RECT);
        cell.DeflateRect(kCellEdge, kCellEdge);
    }
    dc.FillSolidRect(cell, PALETTEINDEX(index));
}

void CColorPopupDlg::Hover(std::optional<int> cell)
{
    if (cell != m_hovered) {
        m_hovered = cell;
        Invalidate(false);
    }
    PlaceFocus();
}

/// The framed cell holds the keyboard focus, so that it alone shows it; without one the button holds it.
void CColorPopupDlg::PlaceFocus() const
{
    const HWND focus = ::GetFocus();
    if (!focus || (focus != m_hWnd && ::GetParent(focus) != m_hWnd))
        return;
    const WindowRef other = GetDlgItem(IDC_OTHER_COLORS);
    // Enter takes the framed cell, so the button must not look as if it would press it.
    other.SendMessage(BM_SETSTYLE, m_hovered ? BS_PUSHBUTTON : BS_DEFPUSHBUTTON, TRUE);
    if (m_hovered && focus != m_hWnd)
        SetFocus();
    else if (!m_hovered && focus == m_hWnd)
        other.SetFocus();
}

void CColorPopupDlg::OnSetFocus()
{
    // A dialog hands its focus on to a control; while a cell is framed the popup keeps it itself.
    if (!m_hovered)
        Default();
}

void CColorPopupDlg::OnMouseMove(UINT, CPoint point)
{
    // The system also says so when a window comes or goes under a pointer that has not moved.
    const CPoint onScreen = ClientToScreen(point);
    if (onScreen != m_pointer)
        Hover(CellAt(point));
    m_pointer = onScreen;
}

bool CColorPopupDlg::PreTranslateMessage(MSG& message)
{
    if (message.message == WM_KEYDOWN) {
        const auto key = static_cast<UINT>(message.wParam);
        if (key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN) {
            MoveByKey(key);
            return true;
        }
        if (key == VK_TAB)
            Hover(std::nullopt);
        if ((key == VK_RETURN || key == VK_SPACE) && m_hovered) {
            Choose(PALETTEINDEX(*m_hovered));
            return true;
        }
    }
    return CDialog::PreTranslateMessage(message);
}

/// Walks the cells by rows and columns; below the last row lies the button, above it the grid's last row.
void CColorPopupDlg::MoveByKey(UINT key)
{
    std::optional<int> cell;
    if (!m_hovered) {
        cell = key == VK_UP ? kRows - 1 : 0;
    } else {
        const int column = *m_hovered / kRows;
        const int row = *m_hovered % kRows;
        if (key == VK_LEFT || key == VK_RIGHT)
            cell = std::clamp(column + (key == VK_LEFT ? -1 : 1), 0, kColumns - 1) * kRows + row;
        else if (key == VK_UP)
            cell = column * kRows + std::max(row - 1, 0);
        else if (row + 1 < kRows)
            cell = column * kRows + row + 1;
    }
    Hover(cell);
}

void CColorPopupDlg::OnLButtonUp(UINT, CPoint point)
{
    if (const auto cell = CellAt(point))
        Choose(PALETTEINDEX(*cell));
}

void CColorPopupDlg::OnOtherColors()
{
    const ScopedValue open(m_colorDialogOpen, true);
    // The system's dialog disables its owner alone, and the sheet must not close that from under it.
    DisabledScope sheet(GetParent());
    const auto color = PromptColor(*this, kBlack, CC_PREVENTFULLOPEN);
    sheet.Restore();
    if (color)
        Choose(*color);
}

void CColorPopupDlg::Choose(COLORREF color)
{
    m_onChoice(color);
    EndDialog(IDOK);
}

void CColorPopupDlg::OnActivate(UINT state, HWND, bool)
{
    Default();
    // Posted, since a window must not go in the middle of a change of activation.
    if (state == WA_INACTIVE && !m_colorDialogOpen)
        PostCommand(IDCANCEL);
}
