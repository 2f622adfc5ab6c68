/*
 * Divides a window between two panes with a vertical bar that the mouse can drag. The state that
 * lasts is the width of the right pane, so a change of window size goes to the left pane unless
 * the split is kept even. Sizing and dragging both end in LayOut, which works out both pane
 * rectangles from that width.
 */
#include "framework/SplitterWnd.h"

#include "framework/MessageMap.h"

#include <algorithm>

namespace {

constexpr int kBarWidth = 5;

UINT PaneId(CSplitterWnd::Side side)
{
    // The left pane may share its number with the splitter itself: ids need to differ only among
    // windows of one parent.
    return AFX_IDW_PANE_FIRST + static_cast<UINT>(side);
}

} // namespace

const MessageMap& CSplitterWnd::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CSplitterWnd>(CWnd::GetMessageMap())
                                      .On<WM_SIZE>(&CSplitterWnd::OnSize)
                                      .On<WM_LBUTTONDOWN>(&CSplitterWnd::OnLButtonDown)
                                      .On<WM_MOUSEMOVE>(&CSplitterWnd::OnMouseMove)
                                      .On<WM_LBUTTONUP>([](CSplitterWnd&) { ReleaseCapture(); });
    return map;
}

bool CSplitterWnd::Create(HWND frame)
{
    // All that shows of this window is the bar, so its cursor and its background are the bar's.
    const CString className = AfxRegisterWndClass(0, LoadCursor(nullptr, IDC_SIZEWE), GetSysColorBrush(COLOR_BTNFACE));
    return CWnd::Create(className, "", WS_VISIBLE | WS_CLIPCHILDREN, {}, frame, AFX_IDW_PANE_FIRST,
                        WS_EX_CONTROLPARENT);
}

CView* CSplitterWnd::CreateView(Side side, const CCreateContext& context)
{
    return CView::CreateView(context, *this, PaneId(side));
}

WindowRef CSplitterWnd::GetPane(Side side) const
{
    return GetDlgItem(PaneId(side));
}

void CSplitterWnd::OnSize()
{
    if (m_splitsEvenly)
        m_rightWidth = (GetClientRect().Width() - kBarWidth) / 2;
    LayOut();
}

void CSplitterWnd::LayOut()
{
    const CRect client = GetClientRect();
    // In a client 400 wide with m_rightWidth 150, the bar runs from 245 to 250 and the right pane
    // from 250 to 400. When room is short the left pane's least width wins, and the right pane
    // shrinks, if need be to nothing.
    const int barLeft = std::max(client.Width() - m_rightWidth - kBarWidth, m_leastLeftWidth);
    const int barRight = barLeft + kBarWidth;
    GetPane(Side::Left).MoveWindow(CRect(0, 0, barLeft, client.bottom));
    GetPane(Side::Right).MoveWindow(CRect(barRight, 0, std::max(client.Width(), barRight), client.bottom));
}

void CSplitterWnd::OnLButtonDown(UINT, CPoint point)
{
    // The distance from the pointer to the bar's right edge, kept so that the bar does not jump at
    // the first move: pressed at 247 with the edge at 250, it is 3.
    m_grabOffset = GetPane(Side::Right).GetRectInParent().left - point.x;
    SetCapture();
}

void CSplitterWnd::OnMouseMove(UINT, CPoint point)
{
    if (!HasCapture())
        return;
    const int rightEdgeOfBar = std::max<int>(point.x + m_grabOffset, m_leastLeftWidth + kBarWidth);
    m_rightWidth = std::max(GetClientRect().Width() - rightEdgeOfBar, 0);
    LayOut();
}
