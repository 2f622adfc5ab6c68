// How the windows of the panes follow the grid.

#include "frame/MainWnd.h"

#include "bars/TabBar.h"
#include "frame/YKDocument.h"
#include "frame/YKView.h"
#include "grid/ClientWnd.h"
#include "obj/HostApp.h"

namespace {

/// Holds the layout lock for the length of a scope.
class LayoutLock {
public:
    explicit LayoutLock(CYKMainWnd& mainWnd) : m_mainWnd(mainWnd) { m_mainWnd.LockRecalcLayout(); }
    ~LayoutLock() { m_mainWnd.UnlockRecalcLayout(); }
    LayoutLock(const LayoutLock&) = delete;
    LayoutLock& operator=(const LayoutLock&) = delete;

private:
    CYKMainWnd& m_mainWnd;
};

} // namespace

bool CYKMainWnd::OpenPane(int column, int row, PaneKind kind, PaneStyle style)
{
    return m_grid.OpenPane(column, row, kind, style);
}

bool CYKMainWnd::ShowPane(bool show, int column, int row)
{
    return m_grid.ShowPane(show, column, row);
}

bool CYKMainWnd::CloseFrame(CYKFrameWnd& frame)
{
    return m_grid.CloseFrame(frame);
}

// What the grid asks for

bool CYKMainWnd::CreatePaneOfKind(PaneKind kind)
{
    return GetHostApp().CreatePaneOfKind(kind);
}

bool CYKMainWnd::CanClosePane(CYKFrameWnd& frame)
{
    return frame.CanClose();
}

bool CYKMainWnd::CanHidePane(CYKFrameWnd& frame)
{
    auto* document = dynamic_cast<CYKDocument*>(frame.GetActiveDocument());
    return !document || document->CanHideFrame(frame);
}

void CYKMainWnd::RefreshPane(CYKFrameWnd& frame)
{
    if (auto* view = dynamic_cast<CYKView*>(frame.GetActiveView()))
        view->Refresh(false);
}

void CYKMainWnd::ActivatePane(CYKFrameWnd& frame)
{
    frame.ActivateFrame();
}

void CYKMainWnd::DiscardPane(CYKFrameWnd& frame)
{
    m_closeQueue.push_back(frame);
}

void CYKMainWnd::ActivateIfVisible(HWND pane)
{
    if (const CYKPaneInfo* cell = m_grid.Find(FromHandle<CYKFrameWnd>(pane)); cell && cell->IsVisible())
        cell->GetFrame()->ActivateFrame();
}

// Layout

void CYKMainWnd::RecalcLayout()
{
    if (m_layoutLocked)
        return;
    // A window that is too small is laid out again by its resizing.
    if (!IsIconic() && !ArrangeWindows())
        SetWindowPos(nullptr, CRect(CPoint(), m_minimumSize), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    // Posted, since the command that closes a pane may still be running in it.
    for (const WindowRef pane : std::exchange(m_closeQueue, {})) {
        pane.ShowWindow(SW_HIDE);
        pane.PostMessage(WM_CLOSE);
    }
}

/// False when the window is below its minimum size.
bool CYKMainWnd::ArrangeWindows()
{
    constexpr int kMinimum = CSplitterLayout::kMinimumClientSize;
    const LayoutLock lock(*this);
    CMDIFrameWnd::RecalcLayout();

    const CSize client = m_clientWnd->GetClientRect().Size();
    m_minimumSize = GetWindowRect().Size() - client + CSize(kMinimum, kMinimum);
    if ((client.cx < kMinimum || client.cy < kMinimum) && !IsZoomed())
        return false;

    m_splitters.Fit(client);
    PlacePanes();
    m_tabBar->PlaceStrips();
    HidePanes();
    m_grid.CleanChanged();
    ActivateIfVisible(std::exchange(m_activateAfterLayout, nullptr));
    m_clientWnd->RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    return true;
}

void CYKMainWnd::PlacePanes()
{
    for (const CYKPaneInfo& cell : m_grid.Cells()) {
        if (!cell.IsVisible())
            continue;
        CYKFrameWnd& frame = *cell.GetFrame();
        frame.SetRedrawItems(false);
        frame.SetWindowPos(HWND_TOP, m_splitters.PaneRect(cell), SWP_SHOWWINDOW | SWP_NOREDRAW | SWP_NOACTIVATE);
        frame.SetRedrawItems(true);
        if (cell.IsChanged() && !m_activateAfterLayout)
            frame.MDIActivate();
    }
}

void CYKMainWnd::HidePanes()
{
    for (const CYKPaneInfo& cell : m_grid.Cells()) {
        if (cell.IsVisible() || !cell.IsChanged())
            continue;
        if (cell.IsEmpty() || cell.GetFrame()->IsActive()) {
            const int column = cell.IsVNeighbourVisible() ? cell.GetColumn() : Other(cell.GetColumn());
            if (const CYKPaneInfo* heir = m_grid.FirstVisible(column))
                heir->GetFrame()->MDIActivate();
        }
        if (!cell.IsEmpty())
            cell.GetFrame()->ShowWindow(SW_HIDE);
    }
}

void CYKMainWnd::OnGetMinMaxInfo(MINMAXINFO& info)
{
    if (m_minimumSize != CSize())
        info.ptMinTrackSize = {m_minimumSize.cx, m_minimumSize.cy};
    Default();
}

// Splitters

void CYKMainWnd::SetDefaultSplitters()
{
    m_splitters.Reset();
    RecalcLayout();
}

void CYKMainWnd::OnStopTracking(const SplitterHit& hit, CPoint point)
{
    {
        const LayoutLock lock(*this);
        m_splitters.ApplyDrag(hit, point);
    }
    RecalcLayout();
    if (hit.swap)
        ShowColumnsOfPanes();
}

/// The title and the tab strips speak of columns, so they have to follow when the panes change sides.
void CYKMainWnd::ShowColumnsOfPanes()
{
    for (const CYKPaneInfo* cell :
         {m_grid.FirstVisible(kLeftColumn), m_grid.FirstVisible(kRightColumn), GetActiveCell()}) {
        if (cell)
            SetTabBarFocus(*cell->GetFrame());
    }
    OnUpdateFrameTitle();
}
