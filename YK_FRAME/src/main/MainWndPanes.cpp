// The commands that choose a cell's kind of pane, show and hide panes, and move between them.

#include "frame/MainWnd.h"

#include "bars/TabBar.h"
#include "frame/YKView.h"
#include "framework/ScopedValue.h"
#include "main/ColumnCommands.h"
#include "obj/Registry.h"

// The active pane

CYKFrameWnd* CYKMainWnd::GetActivePane() const
{
    return dynamic_cast<CYKFrameWnd*>(MDIGetActive());
}

const CYKPaneInfo* CYKMainWnd::GetActiveCell() const
{
    return m_grid.Find(GetActivePane());
}

CYKView* CYKMainWnd::GetActivePanelView() const
{
    return dynamic_cast<CYKView*>(GetActiveView());
}

PaneKind CYKMainWnd::GetViewType() const
{
    const CYKPaneInfo* cell = GetActiveCell();
    return cell ? cell->GetIDKind() : 0;
}

CUnknownObject* CYKMainWnd::GetActiveObject() const
{
    CYKFrameWnd* frame = GetActivePane();
    return frame ? frame->GetActiveObject() : nullptr;
}

// Choosing a kind

bool CYKMainWnd::OnSetPanel(PaneKind kind, int row, CYKFrameWnd* frame, PaneStyle style)
{
    const CYKPaneInfo* cell = frame ? m_grid.Find(frame) : GetActiveCell();
    if (!cell)
        return false;
    frame = cell->GetFrame();
    frame->SaveSettings(false);

    // An editor asks for its file only once the pane that it replaces has gone.
    CUnknownObject* object = kind == ID_PANEL_EDIT ? frame->GetActiveObject() : m_object;
    const NodeRef keepAlive(object ? object->GetPathNode() : nullptr);
    const ScopedValue asActiveObject(m_object, object);
    return SetPanel(kind, m_tabBar->GetSendingColumn().value_or(cell->GetColumn()), row, style);
}

bool CYKMainWnd::SetColumnPanel(PaneKind kind, int column, int row)
{
    CYKFrameWnd* top = m_grid.At(column, kTopRow).GetFrame();
    return top ? OnSetPanel(kind, row, top) : SetPanel(kind, column, row, PaneStyle::FillsColumn);
}

bool CYKMainWnd::SetPanel(PaneKind kind, int column, int row, PaneStyle style)
{
    const CYKPaneInfo& otherRow = m_grid.At(column, Other(row));
    const bool inTheWay = !otherRow.IsEmpty() && IsEditorOrViewerKind(otherRow.GetIDKind());
    // The last pane cannot be closed yet; it makes room when the new one is there.
    if (inTheWay && m_grid.PaneCount() > 1 && !CloseFrame(*otherRow.GetFrame()))
        return false;
    if (!OpenPane(column, row, kind, style))
        return false;
    AfxGetRegistry()->window.paneKinds[row][column] = kind;
    return true;
}

void CYKMainWnd::OnPaneKind(UINT kind)
{
    OnSetPanel(kind, kTopRow, nullptr);
}

// The Left and Right menus

void CYKMainWnd::OnColumnKind(UINT command)
{
    const auto [column, kind] = LookUp(kColumnKinds, command);
    SetColumnPanel(kind, column);
}

void CYKMainWnd::OnUpdateColumnKind(CCmdUI& ui)
{
    const auto [column, kind] = LookUp(kColumnKinds, ui.Id());
    ui.SetCheck(m_grid.At(column, kTopRow).GetIDKind() == kind);
    if (kind == ID_PANEL_DIRINFO)
        ui.Enable(IsFilePanelKind(m_grid.At(Other(column), kTopRow).GetIDKind()));
}

void CYKMainWnd::OnColumnCommand(UINT command)
{
    const auto [column, paneCommand] = LookUp(kColumnCommands, command);
    if (const CYKFrameWnd* frame = m_grid.At(column, kTopRow).GetFrame())
        frame->PostCommand(paneCommand);
}

void CYKMainWnd::OnColumnDrive(UINT command)
{
    const int column = command == ID_LEFT_DRIVE ? kLeftColumn : kRightColumn;
    const CYKPaneInfo& top = m_grid.At(column, kTopRow);
    const bool ready =
        !top.IsEmpty() && IsFilePanelKind(top.GetIDKind()) && !m_grid.At(column, kBottomRow).Shows(ID_PANEL_VIEW);
    if (ready || SetColumnPanel(ID_PANEL_FILEPANEL, column))
        top.GetFrame()->PostCommand(ID_PANEL_DRIVE);
}

// The information panes

/// Puts a kind on top of the other column; if that shows it already, or nothing, the kind that was replaced last.
void CYKMainWnd::ToggleOtherPane(PaneKind kind, PaneKind& replacedKind)
{
    const CYKPaneInfo* cell = GetActiveCell();
    if (!cell)
        return;
    const HWND active = *cell->GetFrame();
    const CYKPaneInfo& other = m_grid.At(Other(cell->GetColumn()), kTopRow);
    const bool putBack = !other.IsVisible() || other.GetIDKind() == kind;
    if (!putBack)
        replacedKind = other.GetIDKind();
    SetColumnPanel(putBack ? replacedKind : kind, other.GetColumn());
    ActivateIfVisible(active);
}

void CYKMainWnd::OnToggleInfo()
{
    if (const CYKPaneInfo* cell = GetActiveCell(); cell && m_grid.At(Other(cell->GetColumn()), kTopRow).IsVisible())
        ToggleOtherPane(ID_PANEL_INFO, m_kindBeforeInfo);
}

void CYKMainWnd::OnToggleDirInfo()
{
    ToggleOtherPane(ID_PANEL_DIRINFO, m_kindBeforeDirInfo);
}

// Showing and hiding

void CYKMainWnd::OnWindowShowPanes(Neighbour neighbour)
{
    const CYKPaneInfo* cell = GetActiveCell();
    if (!cell)
        return;
    const HWND active = *cell->GetFrame();
    if (neighbour == Neighbour::OtherColumn)
        m_grid.ShowSomething(!cell->IsHNeighbourVisible(), Other(cell->GetColumn()));
    else
        ShowPane(!cell->IsVNeighbourVisible(), cell->GetColumn(), Other(cell->GetRow()));
    m_activateAfterLayout = active;
    RecalcLayout();
}

void CYKMainWnd::OnTwoPanels()
{
    OnWindowShowPanes(Neighbour::OtherColumn);
    for (const int column : {kLeftColumn, kRightColumn})
        AfxGetRegistry()->window.columnShown[column] = m_grid.At(column, kTopRow).IsVisible();
}

void CYKMainWnd::OnUpdateTwoPanels(CCmdUI& ui)
{
    const CYKPaneInfo* cell = GetActiveCell();
    ui.SetCheck(cell && cell->IsHNeighbourVisible());
}

void CYKMainWnd::OnSplitPanel()
{
    OnWindowShowPanes(Neighbour::OtherRow);
}

void CYKMainWnd::OnUpdateSplitPanel(CCmdUI& ui)
{
    const CYKPaneInfo* cell = GetActiveCell();
    auto* view = dynamic_cast<CPaneView*>(GetActiveView());
    const CUnknownObject* object = view ? view->GetActiveObject() : nullptr;
    ui.SetCheck(cell && cell->IsVNeighbourVisible());
    ui.Enable(object && object->IsFile());
}

void CYKMainWnd::OnToggleColumn(UINT command)
{
    const CYKPaneInfo& staying = m_grid.At(command == ID_WINDOW_TOGGLE_LEFT ? kRightColumn : kLeftColumn, kTopRow);
    if (!staying.IsVisible())
        return;
    staying.GetFrame()->ActivateFrame();
    OnTwoPanels();
}

void CYKMainWnd::OnSwapPanels()
{
    m_grid.SwapPanes();
    RecalcLayout();
    ShowColumnsOfPanes();
}

// Moving about

void CYKMainWnd::OnOtherPane()
{
    const CYKPaneInfo* cell = GetActiveCell();
    if (const CYKPaneInfo* neighbour = cell ? m_grid.FindNeighbour(*cell) : nullptr)
        neighbour->GetFrame()->MDIActivate();
}

void CYKMainWnd::OnStepTab(UINT command)
{
    const CYKPaneInfo* cell = GetActiveCell();
    if (!cell)
        return;
    CYKTabStrip& strip = m_tabBar->GetStrip(cell->GetColumn());
    if (command == ID_WINDOW_NEXT_TAB)
        strip.SelectNext();
    else
        strip.SelectPrev();
}

void CYKMainWnd::OnFocusCmdLine()
{
    GetCmdLine()->SetFocus();
    GetCmdLine()->MoveCaretToEnd();
}

void CYKMainWnd::OnToggleMaximized()
{
    ShowWindow(IsZoomed() ? SW_RESTORE : SW_MAXIMIZE);
}
