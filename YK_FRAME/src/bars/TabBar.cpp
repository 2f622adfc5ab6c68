#include "bars/TabBar.h"

#include "frame/MainWnd.h"
#include "framework/MessageMap.h"
#include "grid/ClientWnd.h"
#include "obj/HostApp.h"

const MessageMap& CYKPaneTabStrip::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CYKPaneTabStrip>(CYKTabStrip::GetMessageMap())
                                      .On<WM_NCHITTEST>(&CYKPaneTabStrip::OnNcHitTest)
                                      .On<WM_SETCURSOR>(&CYKPaneTabStrip::OnSetCursor);
    return map;
}

void CYKPaneTabStrip::SendTabCommand(UINT id)
{
    SetSendingColumn(true);
    m_bar.m_mainWnd.SendCommand(id);
    SetSendingColumn(false);
    // A pane that cannot show the kind stays as it was, and so must the mark.
    ShowKindOfColumn();
}

void CYKPaneTabStrip::SetSendingColumn(bool on)
{
    m_bar.m_sendingColumn = on ? std::optional(m_column) : std::nullopt;
}

void CYKPaneTabStrip::ShowKindOfColumn()
{
    const CPaneGrid& grid = m_bar.m_mainWnd.GetGrid();
    const CYKPaneInfo* cell = grid.Find(m_bar.m_mainWnd.GetActivePane());
    if (!cell || cell->GetColumn() != m_column)
        cell = grid.FirstVisible(m_column);
    if (cell)
        SelectByID(cell->GetIDKind());
}

void CYKPaneTabStrip::ActivateColumn()
{
    const CPaneGrid& grid = m_bar.m_mainWnd.GetGrid();
    const CYKPaneInfo* active = grid.Find(m_bar.m_mainWnd.GetActivePane());
    if (const CYKPaneInfo* first = grid.FirstVisible(m_column); first && (!active || active->GetColumn() != m_column))
        first->GetFrame()->ActivateFrame();
}

LRESULT CYKPaneTabStrip::OnNcHitTest(CPoint point)
{
    return ScreenToClient(point).y < TabLayout::kTop ? HTBORDER : Default();
}

LRESULT CYKPaneTabStrip::OnSetCursor(HWND, int hitTest, UINT)
{
    if (hitTest != HTBORDER)
        return Default();
    m_bar.m_mainWnd.GetClientWnd()->CaptureForSplitter();
    return FALSE;
}

bool CYKTabBar::Create()
{
    if (!CreatePlain(m_mainWnd, ID_VIEW_TAB_BAR, CBRS_BOTTOM, AfxGetRegistry()->screen.tabBar))
        return false;
    for (CYKPaneTabStrip& strip : m_strips) {
        if (!strip.Create(*this, AfxGetStatusFont(), GetHostApp().GetTabMenu()))
            return false;
    }
    return true;
}

void CYKTabBar::PlaceStrips() const
{
    for (const int column : {kLeftColumn, kRightColumn}) {
        const CYKPaneInfo* cell = m_mainWnd.GetGrid().FirstVisible(column);
        if (cell) {
            const CRect pane = m_mainWnd.GetSplitters().PaneRect(*cell);
            m_strips[column].MoveWindow(CRect(pane.left, 0, pane.right, CalcFixedHeight()));
        }
        m_strips[column].ShowWindow(cell ? SW_SHOWNA : SW_HIDE);
    }
}
