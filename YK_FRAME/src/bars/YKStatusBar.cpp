#include "frame/YKStatusBar.h"

#include "frame/MainWnd.h"
#include "framework/MessageMap.h"
#include "grid/ClientWnd.h"
#include "obj/Registry.h"
#include "util/DateText.h"

#include <ctime>

const MessageMap& CYKStatusBar::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CYKStatusBar>(CStatusBar::GetMessageMap())
                                      .On<WM_NCHITTEST>(&CYKStatusBar::OnNcHitTest)
                                      .On<WM_SETCURSOR>(&CYKStatusBar::OnSetCursor);
    return map;
}

LRESULT CYKStatusBar::OnNcHitTest(CPoint point)
{
    constexpr int kHandleHeight = 4;
    return IsSplitterHandle() && point.y >= GetWindowRect().bottom - kHandleHeight ? HTBORDER : Default();
}

LRESULT CYKStatusBar::OnSetCursor(HWND, int hitTest, UINT)
{
    if (hitTest != HTBORDER)
        return Default();
    FindAncestor<CYKMainWnd>()->GetClientWnd()->CaptureForSplitter();
    return FALSE;
}

bool CYKMainStatusBar::Create(CFrameWnd& frame, bool visible)
{
    constexpr UINT kIndicators[] = {ID_SEPARATOR,      ID_SEPARATOR,     ID_SEPARATOR,
                                    ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    constexpr int kPaneWidth = 100;
    if (!CStatusBar::Create(frame, AFX_IDW_STATUS_BAR, CBRS_BOTTOM, visible))
        return false;
    SetIndicators(kIndicators);
    for (const int pane : {kLinkPane, kClockPane})
        SetPaneInfo(pane, ID_SEPARATOR, SBPS_NORMAL, kPaneWidth);
    return true;
}

void CYKMainStatusBar::UpdateClock()
{
    CString text;
    if (AfxGetRegistry()->screen.viewClock)
        ConvertDateToString(std::time(nullptr), text);
    SetPaneText(kClockPane, text);
}

bool CYKMainStatusBar::IsSplitterHandle() const
{
    return !FindAncestor<CYKMainWnd>()->IsTabBarVisible();
}
