#include "listing/PanelView.h"

#include "framework/MessageMap.h"
#include "listing/PanelDoc.h"
#include "obj/Registry.h"

namespace {

/// The border round the list, from the outside in: whether each one-pixel ring has the colour of the text.
constexpr bool kBorderRings[] = {false, true, true, false, false, true};
constexpr int kBorderWidth = std::size(kBorderRings);

} // namespace

const MessageMap& CYkPanelView::GetMessageMap() const
{
    const auto ignore = [](CYkPanelView&) {};
    static const MessageMap map = MessageMapFor<CYkPanelView>(CYKView::GetMessageMap())
                                      .On<WM_SIZE>(&CYkPanelView::LayOutList)
                                      .On<WM_ERASEBKGND>([](CYkPanelView&) { return true; })
                                      .On<WM_SETFOCUS>([](CYkPanelView& view) { view.m_list.SetFocus(); })
                                      .On<WM_KEYDOWN>(&CYkPanelView::PassToList)
                                      .On<WM_SYSKEYDOWN>(&CYkPanelView::PassToList)
                                      .On<WM_CHAR>(&CYkPanelView::PassToList)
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
                                      .Command(ID_PANEL_DRIVE, &CYkPanelView::OnChangeDrive)
                                      .Command(ID_PANEL_SELECT_GROUP, &CYkPanelView::OnSelectGroup)
                                      .Command(ID_PANEL_UNSELECT_GROUP, &CYkPanelView::OnSelectGroup)
                                      .Command(ID_FILES_ATTRIBUTES, &CYkPanelView::OnAttributes)
                                      .Command(ID_FILES_SPLIT_MERGE, &CYkPanelView::OnSplitOrMerge)
                                      .Command(ID_COMMANDS_SYNCHRONIZE, &CYkPanelView::OnSynchronize)
                                      .Command(ID_PANEL_INVERT_SELECTION, &CYkPanelView::OnInvertMarks)
                                      .Command(ID_COMMANDS_COMPARE_DIRECTORIES, &CYkPanelView::OnCompareDirectories)
                                      .Command(ID_PANEL_FILTER, &CYkPanelView::OnFilter)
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
    auto* panel = dynamic_cast<CYkPanelView*>(view);
    return panel ? &panel->m_list : nullptr;
}

bool CYkPanelView::PreCreateWindow(CREATESTRUCT& creation)
{
    creation.style = (creation.style & ~WS_BORDER) | WS_CLIPCHILDREN;
    return CYKView::PreCreateWindow(creation);
}

void CYkPanelView::OnInitialUpdate()
{
    if (!m_list.IsWindow() && !m_list.CreateListWindow())
        return;
    LayOutList();
    if (HasFocus())
        m_list.SetFocus();
    CYKView::OnInitialUpdate();
}

void CYkPanelView::OnActivateView(bool activate, CView* activated, CView* deactivated)
{
    CYKView::OnActivateView(activate, activated, deactivated);
    if (!m_list.IsWindow())
        return;
    // Only the active pane shows its cursor.
    m_list.RedrawItem(m_list.GetCurSel());
    if (activate)
        m_list.MakeCurrent();
}

void CYkPanelView::OnDraw(CDC& dc)
{
    const ColorSettings& colors = AfxGetRegistry()->colors;
    CRect ring = GetClientRect();
    for (const bool isLine : kBorderRings) {
        dc.FrameRect(ring, CBrush(isLine ? colors.normalText : colors.normalBackground));
        ring.DeflateRect(1, 1);
    }
    dc.FillSolidRect(ring, colors.normalBackground);
}

void CYkPanelView::LayOutList()
{
    if (!m_list.IsWindow())
        return;
    CRect area = GetClientRect();
    area.DeflateRect(kBorderWidth, kBorderWidth);
    m_list.Layout(area.IsRectEmpty() ? CRect() : area);
}

void CYkPanelView::PassToList()
{
    const MSG& message = GetCurrentMessage();
    m_list.SendMessage(message.message, message.wParam, message.lParam);
}

void CYkPanelView::Update(bool refill)
{
    CYKView* neighbour = GetNextView();
    const PaneKind kind = neighbour ? neighbour->GetKindOfView() : kNoKind;
    if (kind == ID_PANEL_INFO || kind == ID_PANEL_DIRINFO) {
        neighbour->Update(false);
        neighbour->RedrawWindow();
    }
    if (const auto* document = dynamic_cast<CYkPanelDoc*>(GetDocument()); document && refill)
        document->FillPanelList(m_list);
}

void CYkPanelView::Refresh(bool keepTop)
{
    m_list.Refresh(keepTop);
    if (CYKView* neighbour = GetNextView(); neighbour && neighbour->GetKindOfView() == ID_PANEL_INFO)
        neighbour->Refresh(keepTop);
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
    if (m_list.IsFilePanel())
        m_list.GoToItem(path, name);
}

void CYkPanelView::UpdatePanel()
{
    if (!m_list.IsWindow())
        return;
    m_list.Refresh(false);
    m_list.SetRedraw(true);
}
