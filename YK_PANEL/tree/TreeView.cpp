#include "tree/TreeView.h"

#include "frame/MainWnd.h"
#include "frame/YKFrameWnd.h"
#include "framework/MessageMap.h"
#include "framework/Path.h"
#include "framework/WinApp.h"
#include "listing/PanelView.h"
#include "obj/Registry.h"
#include "operations/CopyMoveDlg.h"
#include "resources/TreeIds.h"
#include "tree/TreeDialogs.h"
#include "util/FitPath.h"

namespace {

constexpr int kBorderWidth = 7;

} // namespace

const MessageMap& CYKTreeView::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CYKTreeView>(CListPaneView::GetMessageMap())
                                      .On<WM_SIZE>(&CYKTreeView::LayOutList)
                                      .On<WM_SETFOCUS>(&CYKTreeView::OnFocus)
                                      .Control(LBN_SELCHANGE, IDC_TREE_LIST, &CYKTreeView::OnListNotification)
                                      .Command(ID_TREE_SELECTION_CHANGED, &CYKTreeView::OnSelectionChanged)
                                      .Command(ID_PANEL_GO_TO_DIRECTORY, &CYKTreeView::OnGoToDirectory)
                                      .Command(ID_FILES_COPY_DROPPED, &CYKTreeView::OnCopyDropped)
                                      .Command(ID_PANEL_REREAD, &CYKTreeView::OnRescan);
    return map;
}

void CYKTreeView::OnInitialUpdate()
{
    if (!m_list.IsWindow() && !m_list.Create())
        return;
    LayOutList();
    const CPanelListBox* panel = GetNeighbourPanel();
    m_tree.SelectPath(panel ? panel->GetPanelPath() : CurrentDirectory());
    ShowSelection();
    if (HasFocus())
        OnFocus();
}

void CYKTreeView::OnActivateView(bool activate, CView* activated, CView* deactivated)
{
    CYKView::OnActivateView(activate, activated, deactivated);
    if (activate)
        MakeCurrent();
}

void CYKTreeView::OnFocus()
{
    if (m_list.IsWindow())
        m_list.SetFocus();
    MakeCurrent();
}

void CYKTreeView::LayOutList()
{
    if (!m_list.IsWindow())
        return;
    m_tree.MoveList(GetListArea(kBorderWidth));
    // A list that got its selection while it had less room has that too far up.
    m_list.SetTopIndex(0);
    m_list.SetCurSel(m_list.GetCurSel());
    FitPathInWindow(GetPanelPath(), GetPaneFrame());
    Invalidate();
}

CPanelListBox* CYKTreeView::GetNeighbourPanel() const
{
    CPanelListBox* list = CYkPanelView::ListOf(GetNextView());
    return list && list->IsFilePanel() ? list : nullptr;
}

// The panel is not sent to the selection in turn: it may be where the tree cannot follow, in a new directory, an
// archive or a share.
void CYKTreeView::Update(bool)
{
    const CPanelListBox* panel = GetNeighbourPanel();
    if (!panel || !m_list.IsWindow())
        return;
    m_tree.SelectPath(panel->GetPanelPath());
    ShowSelection();
}

void CYKTreeView::Refresh(bool)
{
    m_list.LoadColors();
    Invalidate();
}

/// Brings the title, an information pane beside this one and the current directory into line with the selection. A
/// tree that stands alone changes only its title.
void CYKTreeView::ShowSelection()
{
    FitPathInWindow(GetPanelPath(), GetPaneFrame());
    CYKView* neighbour = GetNextView();
    if (!neighbour)
        return;
    if (neighbour->GetKindOfView() == ID_PANEL_INFO)
        neighbour->Update(false);
    MakeCurrent();
}

void CYKTreeView::MakeCurrent()
{
    // Commands run in the current directory, so it belongs to the active pane.
    const CYKFrameWnd* frame = GetPaneFrame();
    if (!frame || !frame->IsActive())
        return;
    for (const CTreeNode* node = m_list.GetNode(GetCurSel()); node; node = node->GetParent()) {
        if (SetCurrentDirectory(node->GetItemPath()))
            return GetYKMainWnd()->SetDosPath(node->GetItemPath());
    }
}

void CYKTreeView::OnListNotification()
{
    // The panel stays where it is during a drag, for which it may be the target. Otherwise it is sent on its way once
    // the list has done with the key or the click.
    if (m_list.IsDragging())
        ShowSelection();
    else
        PostCommand(ID_TREE_SELECTION_CHANGED);
}

void CYKTreeView::OnSelectionChanged()
{
    CPanelListBox* panel = GetNeighbourPanel();
    if (panel && AfxGetRegistry()->panel.autoChangeDirectories) {
        // A directory deleted since the tree was made can show the panel nothing.
        if (!m_list.GetSelectedDirectory()) {
            AfxMessageBox(FormatText(IDS_TREE_DIRECTORY_GONE, GetPanelPath()), MB_ICONEXCLAMATION);
            m_tree.DropSelected();
        }
        if (m_list.GetSelectedDirectory())
            panel->GoToItem(GetPanelPath(), "..");
    }
    ShowSelection();
}

void CYKTreeView::OnGoToDirectory()
{
    const HWND window = m_hWnd;
    const auto directory = CTreeGotoDlg(CurrentDirectory(), *this).Ask();
    // The pane may have closed while the dialog ran.
    if (auto* view = FromHandle<CYKTreeView>(window); view && directory) {
        view->m_tree.SelectPath(*directory);
        view->OnSelectionChanged();
    }
}

void CYKTreeView::OnRescan()
{
    m_tree.Rescan();
    ShowSelection();
}

void CYKTreeView::OnCopyDropped()
{
    if (auto dropped = m_list.TakeDroppedFiles())
        CCopyMoveDlg(*this, std::move(dropped->sources), dropped->destination).Run();
}

SelectionCounts CYKTreeView::CountSelectedItems(CountDepth)
{
    SelectionCounts counts;
    counts.marked.directories = 1;
    return counts;
}

COperationArray CYKTreeView::GetSelectedList()
{
    COperationArray list;
    if (const NodeRef directory = m_list.GetSelectedDirectory())
        list.Add(directory.Get());
    return list;
}

CUnknownObject* CYKTreeView::GetObjectUnderCursor()
{
    m_cursorNode = m_list.GetSelectedDirectory();
    return m_cursorNode ? m_cursorNode->Object() : nullptr;
}
