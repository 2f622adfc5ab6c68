/*
 * Runs the frame window of one pane, from its creation with a title bar and an optional status bar
 * to its closing. LoadFrame creates the window, during which OnCreate makes the bars, and then
 * asks the main window to accept the pane; OnDestroy takes it out of the main window's grid again.
 * The panes of a column work together: the active object comes from the view in the top row,
 * unless the main window has one of its own, and news of a change goes to the view in the bottom
 * row.
 */
#include "frame/YKFrameWnd.h"

#include "bars/TitleBar.h"
#include "frame/MainWnd.h"
#include "frame/PaneView.h"
#include "frame/YKDocument.h"
#include "framework/MessageMap.h"
#include "obj/Registry.h"

namespace {

/// The view in a row of a pane's column.
CPaneView* ViewInColumnOf(const CYKFrameWnd& frame, int row)
{
    const CYKPaneInfo* cell = frame.GetPaneInfo();
    // GetMainFrame needs no null check here, since a cell can only have come from the main
    // window's grid.
    const CYKFrameWnd* pane = cell ? frame.GetMainFrame()->GetPaneInfo(cell->GetColumn(), row)->GetFrame() : nullptr;
    return pane ? dynamic_cast<CPaneView*>(pane->GetActiveView()) : nullptr;
}

} // namespace

CYKFrameWnd::CYKFrameWnd() : m_titleBar(std::make_unique<CYKTitleBar>(*this)) {}

CYKFrameWnd::~CYKFrameWnd() = default;

const MessageMap& CYKFrameWnd::GetMessageMap() const
{
    // The empty WM_NCPAINT handler swallows the message, so the system's own painting of the
    // window's border does not happen.
    static const MessageMap map = MessageMapFor<CYKFrameWnd>(CMDIChildWnd::GetMessageMap())
                                      .On<WM_CREATE>(&CYKFrameWnd::OnCreate)
                                      .On<WM_CLOSE>(&CYKFrameWnd::OnClose)
                                      .On<WM_DESTROY>(&CYKFrameWnd::OnDestroy)
                                      .On<WM_NCPAINT>([](CYKFrameWnd&) {})
                                      .On<WM_SETTEXT>(&CYKFrameWnd::OnSetText)
                                      .On<WM_INITMENUPOPUP>(&CYKFrameWnd::OnInitMenuPopup)
                                      .On<WM_SETTINGCHANGE>(&CYKFrameWnd::OnSettingChange);
    return map;
}

bool CYKFrameWnd::LoadFrame(UINT resourceId, DWORD style, HWND parent, const CCreateContext* context)
{
    // Masked off whatever the caller asks for, since m_titleBar takes the place of the system's
    // caption and its buttons.
    constexpr DWORD kUnwanted = WS_CAPTION | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    if (!CMDIChildWnd::LoadFrame(resourceId, style & ~kUnwanted, parent, context))
        return false;
    if (auto* document = context ? dynamic_cast<CYKDocument*>(context->document) : nullptr)
        document->SetActiveFrame(*this);

    // A pane for which no cell waits could never be placed, hidden or closed.
    if (CYKMainWnd* mainWnd = GetMainFrame(); mainWnd && mainWnd->OnCreateChild(*this))
        return true;
    // This sends WM_DESTROY, so OnDestroy and its Unbind also run for a pane that the main window
    // has refused.
    DestroyWindow();
    return false;
}

int CYKFrameWnd::OnCreate(CREATESTRUCT& creation)
{
    // The base class comes first, as the bars need a window that is set up. The first failure
    // skips the rest, and the failure code makes the system give up the window, so that LoadFrame
    // fails too.
    const bool created = CMDIChildWnd::OnCreate(creation) != kCreateFailed && m_titleBar->Create() && CreateStatusBar();
    return created ? 0 : kCreateFailed;
}

bool CYKFrameWnd::CreateStatusBar()
{
    const std::span<const UINT> indicators = GetStatusIndicators();
    // A pane without indicators has no status bar. That counts as success and leaves m_statusBar
    // null.
    if (indicators.empty())
        return true;
    m_statusBar = std::make_unique<CYKStatusBar>();
    if (!m_statusBar->Create(*this, ID_VIEW_PANE_STATUS_BAR, CBRS_BOTTOM, AfxGetRegistry()->screen.panelStatusBar))
        return false;
    m_statusBar->SetIndicators(indicators);
    // Must follow SetIndicators, because it changes the bar's pane 0, which has to exist by then.
    SetStatusInfo(*m_statusBar);
    return true;
}

void CYKFrameWnd::SetStatusInfo(CStatusBar& bar)
{
    bar.SetPaneInfo(0, ID_SEPARATOR, SBPS_STRETCH, 0);
}

void CYKFrameWnd::ActivateFrame(int showCommand)
{
    // Only a plain SW_SHOW makes this the document's frame; with other show commands the document
    // keeps the one it has.
    if (auto* document = dynamic_cast<CYKDocument*>(GetActiveDocument()); document && showCommand == SW_SHOW)
        document->SetActiveFrame(*this);
    CMDIChildWnd::ActivateFrame(showCommand);
}

CYKMainWnd* CYKFrameWnd::GetMainFrame() const
{
    return FindAncestor<CYKMainWnd>();
}

const CYKPaneInfo* CYKFrameWnd::GetPaneInfo() const
{
    const CYKMainWnd* mainWnd = GetMainFrame();
    return mainWnd ? mainWnd->GetGrid().Find(this) : nullptr;
}

bool CYKFrameWnd::IsActive() const
{
    const CYKMainWnd* mainWnd = GetMainFrame();
    return mainWnd && mainWnd->MDIGetActive() == this;
}

void CYKFrameWnd::OnActiveView()
{
    m_titleBar->Invalidate();
}

CUnknownObject* CYKFrameWnd::GetActiveObject()
{
    // An object held by the main window goes before whatever the column's top view would give.
    if (const CYKMainWnd* mainWnd = GetMainFrame(); mainWnd && mainWnd->GetObjectA())
        return mainWnd->GetObjectA();
    CPaneView* view = ViewInColumnOf(*this, kTopRow);
    return view ? view->GetActiveObject() : nullptr;
}

void CYKFrameWnd::ActiveObjectChanged()
{
    // A view passes the news on to its frame, so it ends at the bottom pane's.
    if (CPaneView* view = ViewInColumnOf(*this, kBottomRow); view && view->GetPaneFrame() != this)
        view->ActiveObjectChanged();
}

// Asks the pane's close procedure first, so that its refusal spares the document's question.
// Without a document the procedure alone decides.
bool CYKFrameWnd::CanClose()
{
    if (!RunCloseProcedure())
        return false;
    CDocument* document = GetActiveDocument();
    return !document || document->CanCloseFrame(*this);
}

void CYKFrameWnd::OnClose()
{
    if (RunCloseProcedure())
        CloseWithDocument();
}

void CYKFrameWnd::OnDestroy()
{
    // Done while the window still has its parent, because GetMainFrame searches the ancestors.
    // Without it the grid would keep a pointer to a frame that is gone.
    if (CYKMainWnd* mainWnd = GetMainFrame())
        mainWnd->m_grid.Unbind(*this);
    Default();
}

LRESULT CYKFrameWnd::OnSetText()
{
    // Only marks the bar for painting. The painting itself comes later, when Default has stored
    // the new text.
    m_titleBar->Invalidate();
    return Default();
}

// The system menu is emptied from its last item to its first, because each removal moves the items
// behind it up by one. Counting upwards in a menu of 4 would remove items 0 and 2 and miss the
// others.
void CYKFrameWnd::OnInitMenuPopup(HMENU popup, UINT position, bool isSystemMenu)
{
    if (!isSystemMenu)
        return CMDIChildWnd::OnInitMenuPopup(popup, position, isSystemMenu);
    // Moving, sizing and closing a pane are the main window's business.
    for (int item = GetMenuItemCount(popup) - 1; item >= 0; --item)
        DeleteMenu(popup, item, MF_BYPOSITION);
}

void CYKFrameWnd::OnSettingChange()
{
    Default();
    RecalcLayout();
}
