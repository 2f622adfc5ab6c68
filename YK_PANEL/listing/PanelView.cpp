/*
 * Ties the view of a list pane to the list box inside it: the view receives messages, commands and
 * calls, and the list holds the content. OnInitialUpdate creates the list's window, but a size or
 * an activation may arrive before that, so LayOutList, OnActivateView and UpdatePanel first ask
 * whether the window exists. The content comes from the document, which Update asks to fill the
 * list when a refill is wanted.
 */
#include "listing/PanelView.h"

#include "framework/MessageMap.h"
#include "listing/PanelDoc.h"

namespace {

constexpr int kBorderWidth = 6;

} // namespace

const MessageMap& CYkPanelView::GetMessageMap() const
{
    const auto ignore = [](CYkPanelView&) {};
    // Built at the first call and then shared by the views of this class, so the handlers take the
    // view as an argument and must not capture one. The sort commands share a handler, which tells
    // them apart by their id.
    static const MessageMap map = MessageMapFor<CYkPanelView>(CListPaneView::GetMessageMap())
                                      .On<WM_SIZE>(&CYkPanelView::LayOutList)
                                      .On<WM_SETFOCUS>([](CYkPanelView& view) { view.m_list.SetFocus(); })
                                      .Command(ID_PANEL_SORT_NAME, &CYkPanelView::OnSort)
                                      .Command(ID_PANEL_SORT_EXTENSION, &CYkPanelView::OnSort)
                                      .Command(ID_PANEL_SORT_TIME, &CYkPanelView::OnSort)
                                      .Command(ID_PANEL_SORT_SIZE, &CYkPanelView::OnSort)
                                      .Command(ID_PANEL_UNSORTED, &CYkPanelView::OnSort)
                                      .Update(ID_PANEL_SORT_NAME, &CYkPanelView::OnUpdateSort)
                                      .Update(ID_PANEL_SORT_EXTENSION, &CYkPanelView::OnUpdateSort)
                                      .Update(ID_PANEL_SORT_TIME, &CYkPanelView::OnUpdateSort)
                                      .Update(ID_PANEL_SORT_SIZE, &CYkPanelView::OnUpdateSort)
                                      .Update(ID_PANEL_UNSORTED, &CYkPanelView::OnUpdateSort)
                                      .Command(ID_PANEL_REMOTE, &CYkPanelView::OnToggleRemote)
                                      .Command(ID_PANEL_DRIVE, &CYkPanelView::OnChangeDrive)
                                      .Command(ID_PANEL_SELECT_GROUP, &CYkPanelView::OnSelectGroup)
                                      .Command(ID_PANEL_UNSELECT_GROUP, &CYkPanelView::OnSelectGroup)
                                      .Command(ID_FILES_ATTRIBUTES, &CYkPanelView::OnAttributes)
                                      .Command(ID_FILES_SPLIT_MERGE, &CYkPanelView::OnSplitOrMerge)
                                      .Command(ID_COMMANDS_SYNCHRONIZE, &CYkPanelView::OnSynchronize)
                                      .Command(ID_PANEL_INVERT_SELECTION, &CYkPanelView::OnInvertMarks)
                                      .Command(ID_COMMANDS_COMPARE_DIRECTORIES, &CYkPanelView::OnCompareDirectories)
                                      .Command(ID_PANEL_FILTER, &CYkPanelView::OnFilter)
                                      .Command(ID_PANEL_GO_TO_DIRECTORY, &CYkPanelView::OnGoToDirectory)
                                      .Command(ID_PANEL_GO_UP, &CYkPanelView::OnGoUp)
                                      .Command(ID_PANEL_GO_ROOT, &CYkPanelView::OnGoToRoot)
                                      .Command(ID_CMDLINE_INSERT_NAME, &CYkPanelView::OnInsertName)
                                      .Command(ID_FILES_VIEW, &CYkPanelView::OnView)
                                      .Command(ID_PANEL_IGNORED_1, ignore)
                                      .Command(ID_PANEL_IGNORED_2, ignore);
    return map;
}

CPanelListBox* CYkPanelView::ListOf(CView* view)
{
    // A null view is allowed and gives null, as does a view of another class.
    auto* panel = dynamic_cast<CYkPanelView*>(view);
    return panel ? &panel->m_list : nullptr;
}

void CYkPanelView::OnInitialUpdate()
{
    // The window is created once, even if this runs again. If that fails, the rest is skipped and
    // the view stays without a list.
    if (!m_list.IsWindow() && !m_list.CreateListWindow())
        return;
    // A WM_SIZE that came before the list had its window was ignored, so the layout is made up for
    // here.
    LayOutList();
    // The focus may have reached the view before there was a list to pass it to.
    if (HasFocus())
        m_list.SetFocus();
    // The base class comes last, so that an update it sets off finds the list's window in place.
    CYKView::OnInitialUpdate();
}

void CYkPanelView::OnActivateView(bool activate, CView* activated, CView* deactivated)
{
    CYKView::OnActivateView(activate, activated, deactivated);
    // Both gaining and losing the activation pass here, and either may find no list window yet.
    if (!m_list.IsWindow())
        return;
    // Only the active pane shows its cursor.
    m_list.RedrawItem(m_list.GetCurSel());
    if (activate)
        m_list.MakeCurrent();
}

void CYkPanelView::LayOutList()
{
    if (!m_list.IsWindow())
        return;
    m_list.Layout(GetListArea(kBorderWidth));
}

void CYkPanelView::Update(bool refill)
{
    CYKView* neighbour = GetNextView();
    // kNoKind stands for a missing neighbour, so the test below needs no null check of its own.
    const PaneKind kind = neighbour ? neighbour->GetKindOfView() : kNoKind;
    if (kind == ID_PANEL_INFO || kind == ID_PANEL_DIRINFO) {
        // An information pane beside the list is brought up to date even when the list itself is
        // not refilled.
        neighbour->Update(false);
        neighbour->RedrawWindow();
    }
    // With a document of another class, or none, the list stays as it is.
    if (const auto* document = dynamic_cast<CYkPanelDoc*>(GetDocument()); document && refill)
        document->FillPanelList(m_list);
}

SelectionCounts CYkPanelView::CountSelectedItems(CountDepth depth)
{
    return m_list.CountSelectedItems(depth);
}

CUnknownObject* CYkPanelView::GetObjectUnderCursor()
{
    const CYkPathNode* node = m_list.GetNodeUnderCursor();
    return node ? node->Object() : nullptr;
}

void CYkPanelView::GoToItem(const char* path, const char* name)
{
    // Panes of found files or selections show no single directory to go to, so the request is
    // dropped there.
    if (m_list.IsFilePanel())
        m_list.GoToItem(path, name);
}

void CYkPanelView::UpdatePanel()
{
    if (!m_list.IsWindow())
        return;
    m_list.Refresh(false);
    // Painting is turned on after the refresh, so a caller that had turned it off does not see the
    // list half filled.
    m_list.SetRedraw(true);
}
