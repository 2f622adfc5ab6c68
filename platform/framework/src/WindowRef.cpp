#include "framework/WindowRef.h"

#include "framework/WorkArea.h"

#include <algorithm>
#include <string>

namespace {

CRect MapRect(HWND from, HWND to, CRect rect)
{
    POINT corners[] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    MapWindowPoints(from, to, corners, std::size(corners));
    return CRect(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
}

/// The start of a stretch of `length` centred on `centre`, pushed back between `low` and `high`.
LONG CentredStart(LONG centre, LONG length, LONG low, LONG high)
{
    return std::max(low, std::min(centre - length / 2, high - length));
}

} // namespace

CString WindowRef::GetWindowText() const
{
    std::string text(GetWindowTextLength(m_hWnd), '\0');
    text.resize(::GetWindowText(m_hWnd, text.data(), static_cast<int>(text.size()) + 1));
    return CString(std::move(text));
}

// To the system a null handle means "no window" or "every window" in the next few calls, so they test for it.

void WindowRef::SetFocus() const
{
    if (m_hWnd)
        ::SetFocus(m_hWnd);
}

void WindowRef::Invalidate(bool erase) const
{
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, nullptr, erase);
}

void WindowRef::InvalidateRect(const CRect& rect, bool erase) const
{
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, &rect, erase);
}

void WindowRef::UpdateWindow() const
{
    if (m_hWnd)
        ::UpdateWindow(m_hWnd);
}

void WindowRef::RedrawWindow(UINT flags) const
{
    if (m_hWnd)
        ::RedrawWindow(m_hWnd, nullptr, nullptr, flags);
}

CRect WindowRef::GetClientRect() const
{
    RECT rect{};
    ::GetClientRect(m_hWnd, &rect);
    return rect;
}

CRect WindowRef::GetWindowRect() const
{
    RECT rect{};
    ::GetWindowRect(m_hWnd, &rect);
    return rect;
}

CRect WindowRef::GetRectInParent() const
{
    return (GetStyle() & WS_CHILD) ? GetParent().ScreenToClient(GetWindowRect()) : GetWindowRect();
}

CPoint WindowRef::ClientToScreen(CPoint point) const
{
    ::ClientToScreen(m_hWnd, &point);
    return point;
}

CPoint WindowRef::ScreenToClient(CPoint point) const
{
    ::ScreenToClient(m_hWnd, &point);
    return point;
}

CRect WindowRef::ScreenToClient(CRect rect) const
{
    return MapRect(HWND_DESKTOP, m_hWnd, rect);
}

void WindowRef::MoveWindow(const CRect& rect, bool repaint) const
{
    ::MoveWindow(m_hWnd, rect.left, rect.top, rect.Width(), rect.Height(), repaint);
}

void WindowRef::SetWindowPos(HWND insertAfter, const CRect& rect, UINT flags) const
{
    ::SetWindowPos(m_hWnd, insertAfter, rect.left, rect.top, rect.Width(), rect.Height(), flags);
}

void WindowRef::CenterWindow() const
{
    const WindowRef owner = GetWindow(m_hWnd, GW_OWNER);
    const bool onOwner = owner.IsWindowVisible() && !owner.IsIconic();
    const CRect area = WorkAreaAround(onOwner ? owner : *this);
    const CRect target = onOwner ? owner.GetWindowRect() : area;
    const CRect own = GetWindowRect();
    const LONG x = CentredStart((target.left + target.right) / 2, own.Width(), area.left, area.right);
    const LONG y = CentredStart((target.top + target.bottom) / 2, own.Height(), area.top, area.bottom);
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
