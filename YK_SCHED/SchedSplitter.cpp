#include "SchedSplitter.h"

#include "framework/MessageMap.h"

#include <algorithm>

namespace {

constexpr UINT kRightPaneId = AFX_IDW_PANE_FIRST + 1;
constexpr int kBarWidth = 5;
constexpr int kMinLeftWidth = 100;

} // namespace

const MessageMap& CSchedSplitter::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CSchedSplitter>(CWnd::GetMessageMap())
                                      .On<WM_SIZE>(&CSchedSplitter::LayOut)
                                      .On<WM_LBUTTONDOWN>(&CSchedSplitter::OnLButtonDown)
                                      .On<WM_MOUSEMOVE>(&CSchedSplitter::OnMouseMove)
                                      .On<WM_LBUTTONUP>([](CSchedSplitter&) { ReleaseCapture(); });
    return map;
}

bool CSchedSplitter::Create(HWND frame, CDocument& document, const CRuntimeClass* leftClass,
                            const CRuntimeClass* rightClass)
{
    // All that shows of this window is the bar, so its cursor and its background are the bar's.
    const CString className = AfxRegisterWndClass(0, LoadCursor(nullptr, IDC_SIZEWE), GetSysColorBrush(COLOR_BTNFACE));
    return CWnd::Create(className, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, {}, frame, AFX_IDW_PANE_FIRST) &&
           CView::CreateView({rightClass, &document}, *this, kRightPaneId) &&
           CView::CreateView({leftClass, &document}, *this);
}

bool CSchedSplitter::PreTranslateMessage(MSG& message)
{
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB)
        return false;
    WindowRef(GetNextDlgTabItem(m_hWnd, message.hwnd, GetKeyState(VK_SHIFT) < 0)).SetFocus();
    return true;
}

void CSchedSplitter::LayOut()
{
    const CRect client = GetClientRect();
    const int barLeft = std::max(client.Width() - m_rightWidth - kBarWidth, kMinLeftWidth);
    const int barRight = barLeft + kBarWidth;
    GetDlgItem(AFX_IDW_PANE_FIRST).MoveWindow(CRect(0, 0, barLeft, client.bottom));
    GetDlgItem(kRightPaneId).MoveWindow(CRect(barRight, 0, std::max(client.Width(), barRight), client.bottom));
}

void CSchedSplitter::OnLButtonDown(UINT, CPoint point)
{
    m_grabOffset = GetDlgItem(kRightPaneId).GetRectInParent().left - point.x;
    SetCapture();
}

void CSchedSplitter::OnMouseMove(UINT, CPoint point)
{
    if (!HasCapture())
        return;
    const int rightEdgeOfBar = std::max<int>(point.x + m_grabOffset, kMinLeftWidth + kBarWidth);
    m_rightWidth = std::max(GetClientRect().Width() - rightEdgeOfBar, 0);
    LayOut();
}
