#include "bars/TabStrip.h"

#include "framework/Gdi.h"
#include "framework/MessageMap.h"

#include <algorithm>

namespace {

/// How much further down than the others the selected tab reaches.
constexpr int kSelectedOverhang = 2;

CString WithoutMnemonic(CString text)
{
    for (int at = text.Find('&'); at >= 0; at = text.Find('&', at + 2)) {
        if (text.Mid(at, 2) != "&&") {
            text.Delete(at);
            break;
        }
    }
    return text;
}

void FillPolygon(const CDC& dc, std::span<const POINT> corners, int fillColor, int lineColor)
{
    const CPen pen(PS_SOLID, 1, GetSysColor(lineColor));
    const auto withPen = dc.Select(pen);
    const auto withBrush = dc.Select(GetSysColorBrush(fillColor));
    Polygon(dc, corners.data(), static_cast<int>(corners.size()));
}

void DrawLine(const CDC& dc, CPoint from, CPoint to, int color)
{
    const CPen pen(PS_SOLID, 1, GetSysColor(color));
    const auto withPen = dc.Select(pen);
    dc.MoveTo(from.x, from.y);
    dc.LineTo(to.x, to.y);
}

} // namespace

const MessageMap& CYKTabStrip::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CYKTabStrip>(CWnd::GetMessageMap())
                                      .On<WM_PAINT>(&CYKTabStrip::OnPaint)
                                      .On<WM_LBUTTONDOWN>(&CYKTabStrip::OnLButtonDown)
                                      .On<WM_MOUSEMOVE>(&CYKTabStrip::OnMouseMove)
                                      .On<WM_LBUTTONUP>(&CYKTabStrip::OnLButtonUp)
                                      .On<WM_CAPTURECHANGED>(&CYKTabStrip::OnCaptureChanged);
    return map;
}

bool CYKTabStrip::Create(HWND parent, HFONT font, const CMenu& items)
{
    const CString className = AfxRegisterWndClass(CS_HREDRAW, LoadCursor(nullptr, IDC_ARROW));
    if (!CWnd::Create(className, "", WS_VISIBLE, CRect(), parent, 0) || !m_menu.CreatePopupMenu())
        return false;
    m_font = font;
    const CClientDC dc(*this);
    const auto withFont = dc.Select(font);
    const TEXTMETRIC metrics = dc.GetTextMetrics();
    m_layout = TabLayout(metrics.tmHeight - metrics.tmInternalLeading);
    AddTabs(items, dc);
    return true;
}

void CYKTabStrip::AddTabs(const CMenu& items, const CDC& dc)
{
    for (int position = 0; position < items.GetMenuItemCount(); ++position) {
        const CString text = WithoutMnemonic(items.GetMenuString(position));
        const UINT id = items.GetMenuItemID(position);
        if (!text.IsEmpty() && id != 0 && m_menu.AppendMenu(MF_STRING, id, text))
            m_tabs.push_back({text, id, dc.MeasureText(text, DT_SINGLELINE).cx});
    }
}

// Choosing a tab

void CYKTabStrip::SetCurSel(int index)
{
    if (std::exchange(m_selected, index) != index)
        Invalidate();
}

bool CYKTabStrip::SelectByID(UINT id)
{
    const auto tab = std::ranges::find(m_tabs, id, &Tab::id);
    SetCurSel(tab == m_tabs.end() ? kNone : static_cast<int>(tab - m_tabs.begin()));
    return tab != m_tabs.end();
}

void CYKTabStrip::Choose(int index)
{
    if (index >= 0 && index < std::ssize(m_tabs)) {
        SetCurSel(index);
        SendTabCommand(m_tabs[index].id);
    }
}

std::vector<CRect> CYKTabStrip::PlaceTabs() const
{
    std::vector<int> textWidths(m_tabs.size());
    std::ranges::transform(m_tabs, textWidths.begin(), &Tab::textWidth);
    return m_layout.PlaceTabs(textWidths, m_selected, GetClientRect().Width());
}

std::optional<int> CYKTabStrip::TabFromPoint(CPoint point) const
{
    const std::vector<CRect> tabs = PlaceTabs();
    for (int index = 0; index < std::ssize(tabs); ++index) {
        CRect tab = tabs[index];
        tab.bottom += kSelectedOverhang;
        if (tab.PtInRect(point))
            return index;
    }
    return std::nullopt;
}

void CYKTabStrip::OnLButtonDown(UINT keys, CPoint point)
{
    if (m_layout.button.PtInRect(point))
        return RunMenu();
    SetCapture();
    m_selectedBeforeDrag = m_selected;
    OnMouseMove(keys, point);
}

void CYKTabStrip::OnMouseMove(UINT, CPoint point)
{
    if (const auto tab = m_selectedBeforeDrag ? TabFromPoint(point) : std::nullopt)
        SetCurSel(*tab);
}

void CYKTabStrip::OnLButtonUp(UINT, CPoint point)
{
    if (!m_selectedBeforeDrag)
        return;
    const std::optional<int> tab = TabFromPoint(point);
    ReleaseCapture();
    if (tab)
        Choose(*tab);
}

void CYKTabStrip::OnCaptureChanged()
{
    if (const auto before = std::exchange(m_selectedBeforeDrag, std::nullopt))
        SetCurSel(*before);
}

void CYKTabStrip::RunMenu()
{
    constexpr CPoint kMenuCorner(4, 2);
    ActivateColumn();
    m_menuOpen = true;
    RedrawWindow();

    const int checked = m_selected;
    const CPoint corner = ClientToScreen(kMenuCorner);
    if (checked != kNone)
        CheckMenuItem(m_menu, checked, MF_BYPOSITION | MF_CHECKED);
    const UINT chosen =
        TrackPopupMenu(m_menu, TPM_BOTTOMALIGN | TPM_RETURNCMD, corner.x, corner.y, 0, GetTopLevel(), {});
    if (checked != kNone)
        CheckMenuItem(m_menu, checked, MF_BYPOSITION | MF_UNCHECKED);

    // A click on the button that has closed the menu must not open it again.
    MSG click;
    if (PeekMessage(&click, *this, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_NOREMOVE) &&
        m_layout.button.PtInRect(CPoint(click.lParam)))
        PeekMessage(&click, *this, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE);

    m_menuOpen = false;
    Invalidate();
    if (chosen)
        SendTabCommand(chosen);
}

// Painting

void CYKTabStrip::OnPaint()
{
    const CPaintDC dc(*this);
    dc.FillRect(GetClientRect(), GetSysColorBrush(COLOR_BTNFACE));
    DrawButton(dc);

    const std::vector<CRect> tabs = PlaceTabs();
    const auto withFont = dc.Select(m_font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    // From both ends towards the selected tab, so that each overlaps the one further out.
    const int count = static_cast<int>(tabs.size());
    for (int index = 0; index < std::min(m_selected, count); ++index)
        DrawTab(dc, index, tabs[index]);
    for (int index = count - 1; index >= std::max(m_selected, 0); --index)
        DrawTab(dc, index, tabs[index]);
}

void CYKTabStrip::DrawButton(const CDC& dc) const
{
    const auto drawFrame = [&](const CRect& rect, int light, int dark) {
        dc.Draw3dRect(rect, GetSysColor(m_menuOpen ? dark : light), GetSysColor(m_menuOpen ? light : dark));
    };
    CRect rect = m_layout.button;
    drawFrame(rect, COLOR_BTNHIGHLIGHT, COLOR_WINDOWFRAME);
    rect.DeflateRect(1, 1);
    drawFrame(rect, COLOR_BTNFACE, COLOR_BTNSHADOW);

    constexpr int kArrowInset = 3;
    const int size = std::max((rect.Height() - 2 * kArrowInset + 1) / 2, 1);
    const CPoint apex(rect.CenterPoint().x - (m_menuOpen ? 0 : 1), rect.top + kArrowInset);
    const POINT arrow[] = {apex, apex + CSize(size, size), apex + CSize(-size, size)};
    FillPolygon(dc, arrow, COLOR_WINDOWFRAME, COLOR_BTNTEXT);
}

void CYKTabStrip::DrawTab(const CDC& dc, int index, const CRect& rect) const
{
    const bool selected = index == m_selected;
    const int bottom = rect.bottom + (selected ? kSelectedOverhang : 0);
    const CPoint topLeft = rect.TopLeft();
    const CPoint topRight(rect.right + m_layout.slant, rect.top);
    const CPoint bottomLeft(rect.left + m_layout.slant, bottom);
    const CPoint bottomRight(rect.right, bottom);

    const POINT corners[] = {topLeft, bottomLeft, bottomRight, topRight};
    FillPolygon(dc, corners, COLOR_BTNFACE, selected ? COLOR_WINDOWFRAME : COLOR_BTNSHADOW);
    // The selected tab is open towards the panes above it.
    if (selected)
        DrawLine(dc, topLeft + CSize(1, 0), topRight, COLOR_BTNFACE);

    // A text that does not fit shows the end that the neighbour does not cover.
    CRect text(bottomLeft.x, rect.top, rect.right, bottom);
    const bool fits = m_tabs[index].textWidth < rect.Width() - 2 * TabLayout::kTextMargin;
    if (!fits && index <= m_selected)
        text.left += TabLayout::kTextMargin;
    else if (!fits)
        text.right -= TabLayout::kTextMargin;
    const UINT alignment = fits ? DT_CENTER : index <= m_selected ? DT_LEFT : DT_RIGHT;
    dc.DrawText(m_tabs[index].text, text, alignment | DT_SINGLELINE | DT_VCENTER);
}
