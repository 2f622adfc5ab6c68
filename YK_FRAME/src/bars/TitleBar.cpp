#include "bars/TitleBar.h"

#include "frame/YKFrameWnd.h"
#include "framework/Gdi.h"
#include "framework/MessageMap.h"
#include "obj/Registry.h"

const MessageMap& CYKTitleBar::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CYKTitleBar>(CPlainBar::GetMessageMap())
                                      .On<WM_ERASEBKGND>([](CYKTitleBar&) { return TRUE; })
                                      .On<WM_PAINT>(&CYKTitleBar::OnPaint)
                                      .On<WM_LBUTTONDOWN>(&CYKTitleBar::OnLButtonDown);
    return map;
}

bool CYKTitleBar::Create()
{
    return CreatePlain(m_frame, ID_VIEW_TITLE_BAR, CBRS_TOP, AfxGetRegistry()->screen.titleBar);
}

void CYKTitleBar::OnPaint()
{
    const CPaintDC dc(*this);
    CRect rect = GetClientRect();
    dc.Draw3dRect(rect, GetSysColor(COLOR_WINDOWFRAME), GetSysColor(COLOR_BTNHIGHLIGHT));
    rect.DeflateRect(1, 1);
    DrawCaption(m_frame, dc, &rect, DC_ICON | DC_TEXT | (m_frame.IsActive() ? DC_ACTIVE : 0));
}

void CYKTitleBar::OnLButtonDown(UINT, CPoint point)
{
    const CYKPaneInfo* cell = m_frame.GetPaneInfo();
    if (cell && !IsEditorOrViewerKind(cell->GetIDKind()) && point.x < CalcFixedHeight())
        m_drivePopup.Open(*this, ClientToScreen(point));
}
