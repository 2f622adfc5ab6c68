#include "framework/ScrollView.h"

#include "framework/Gdi.h"
#include "framework/MessageMap.h"
#include "framework/ScopedValue.h"

#include <algorithm>

namespace {

int ClampPosition(std::int64_t position, int total, int visible)
{
    return static_cast<int>(std::clamp<std::int64_t>(position, 0, std::max(total - visible, 0)));
}

void SetBar(HWND window, int bar, int total, int visible, int position)
{
    const SCROLLINFO info{sizeof info,
                          SIF_RANGE | SIF_PAGE | SIF_POS,
                          0,
                          std::max(total - 1, 0),
                          static_cast<UINT>(visible),
                          position,
                          0};
    SetScrollInfo(window, bar, &info, TRUE);
}

} // namespace

const MessageMap& CScrollView::GetMessageMap() const
{
    static const MessageMap map =
        MessageMapFor<CScrollView>(CView::GetMessageMap())
            .On<WM_SIZE>(&CScrollView::OnSize)
            .On<WM_HSCROLL>([](CScrollView& view, UINT code, UINT, HWND) { view.OnScrollBar(SB_HORZ, code); })
            .On<WM_VSCROLL>([](CScrollView& view, UINT code, UINT, HWND) { view.OnScrollBar(SB_VERT, code); })
            .On<WM_MOUSEWHEEL>(&CScrollView::OnMouseWheel);
    return map;
}

void CScrollView::SetScrollSizes(CSize total, CSize page, CSize line)
{
    m_total = total;
    m_page = page;
    m_line = line;
    UpdateBars();
}

void CScrollView::OnSize()
{
    UpdateBars();
}

void CScrollView::UpdateBars()
{
    if (m_updatingBars || !IsWindow())
        return;
    const ScopedValue updating(m_updatingBars, true);

    // A bar that comes or goes changes the room left for the picture, and with it the need for the other bar.
    constexpr int kPasses = 3;
    for (int pass = 0; pass < kPasses; ++pass) {
        SetBar(*this, SB_HORZ, m_total.cx, GetClientRect().Width(), m_position.x);
        SetBar(*this, SB_VERT, m_total.cy, GetClientRect().Height(), m_position.y);
    }
    ScrollToPosition(m_position);
}

void CScrollView::ScrollToPosition(CPoint position)
{
    const CSize visible = GetClientRect().Size();
    const CPoint target(ClampPosition(position.x, m_total.cx, visible.cx),
                        ClampPosition(position.y, m_total.cy, visible.cy));
    if (target == m_position)
        return;

    // A shift beyond the window keeps nothing, and may not fit the system's coordinates.
    const CSize shift = m_position - target;
    m_position = target;
    ScrollWindow(*this, std::clamp(shift.cx, -visible.cx, visible.cx), std::clamp(shift.cy, -visible.cy, visible.cy),
                 nullptr, nullptr);
    SetScrollPos(*this, SB_HORZ, target.x, TRUE);
    SetScrollPos(*this, SB_VERT, target.y, TRUE);
}

void CScrollView::OnPrepareDC(CDC& dc)
{
    SetWindowOrgEx(dc, m_position.x, m_position.y, nullptr);
}

void CScrollView::OnScrollBar(int bar, UINT code)
{
    // The position in the message has only 16 bits.
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_TRACKPOS;
    GetScrollInfo(*this, bar, &info);
    OnScroll(bar, code, info.nTrackPos);
}

void CScrollView::OnScroll(int bar, UINT code, int thumb)
{
    const auto along = [bar](CSize size) -> int { return bar == SB_HORZ ? size.cx : size.cy; };
    CPoint position = m_position;
    LONG& coordinate = bar == SB_HORZ ? position.x : position.y;
    const int visible = along(GetClientRect().Size());
    const int page = along(m_page) > 0 ? along(m_page) : visible;

    std::int64_t target = coordinate;
    switch (code) {
    case SB_LINEUP:
        target -= along(m_line);
        break;
    case SB_LINEDOWN:
        target += along(m_line);
        break;
    case SB_PAGEUP:
        target -= page;
        break;
    case SB_PAGEDOWN:
        target += page;
        break;
    case SB_TOP:
        target = 0;
        break;
    case SB_BOTTOM:
        target = along(m_total);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        target = thumb;
        break;
    }
    coordinate = ClampPosition(target, along(m_total), visible);
    ScrollToPosition(position);
}

void CScrollView::OnMouseWheel(UINT, int delta, CPoint)
{
    // Fine wheels report fractions of a notch.
    m_wheelRemainder += delta;
    const int notches = m_wheelRemainder / WHEEL_DELTA;
    m_wheelRemainder %= WHEEL_DELTA;

    UINT linesPerNotch = 0;
    SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &linesPerNotch, 0);
    const bool byPage = linesPerNotch == WHEEL_PAGESCROLL;
    const UINT code = notches > 0 ? (byPage ? SB_PAGEUP : SB_LINEUP) : (byPage ? SB_PAGEDOWN : SB_LINEDOWN);
    for (UINT steps = std::abs(notches) * (byPage ? 1 : linesPerNotch); steps > 0; --steps)
        OnScroll(SB_VERT, code, 0);
}
