/*
 * Carries a frame window from creation through activation and command routing to closing.
 * LoadFrame gathers the resources and creates the window, and OnCreate makes the view meanwhile
 * from m_context; InitialUpdateFrame then lets the views fill themselves, shows the frame and
 * activates its view. Commands pass from the active view to the frame and on to the application.
 * The active view is kept as a window handle and looked up at each use, and callers allow for
 * there being none.
 */
#include "framework/FrameWnd.h"

#include "ResourceLines.h"
#include "framework/Document.h"
#include "framework/Menu.h"
#include "framework/MessageMap.h"
#include "framework/Resource.h"
#include "framework/ScopedValue.h"
#include "framework/View.h"
#include "framework/WinApp.h"

const MessageMap& CFrameWnd::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CFrameWnd>(CWnd::GetMessageMap())
                                      .On<WM_CREATE>(&CFrameWnd::OnCreate)
                                      .On<WM_SIZE>(&CFrameWnd::OnSize)
                                      .On<WM_SETFOCUS>(&CFrameWnd::OnSetFocus)
                                      .On<WM_CLOSE>(&CFrameWnd::OnClose)
                                      .On<WM_QUERYENDSESSION>(&CFrameWnd::OnQueryEndSession)
                                      .On<WM_ENDSESSION>(&CFrameWnd::OnEndSession)
                                      .On<WM_INITMENUPOPUP>(&CFrameWnd::OnInitMenuPopup)
                                      .On<WM_MENUSELECT>(&CFrameWnd::OnMenuSelect);
    return map;
}

// Creation

bool CFrameWnd::LoadFrame(UINT resourceId, DWORD style, HWND parent, const CCreateContext* context)
{
    m_resourceId = resourceId;
    m_title = LoadTextLine(resourceId, 0);
    LoadAccelTable(resourceId);
    const HICON icon = LoadIcon(AfxFindResourceHandle(resourceId, RT_GROUP_ICON), MAKEINTRESOURCE(resourceId));
    CMenu menu;
    // For a child window the system reads hMenu as the window's id, so no menu is loaded.
    if (!(style & WS_CHILD))
        menu.LoadMenu(resourceId);

    CREATESTRUCT creation{};
    creation.hMenu = menu;
    creation.hwndParent = parent;
    creation.x = creation.y = creation.cx = creation.cy = CW_USEDEFAULT;
    creation.style = static_cast<LONG>(style);
    if (!CreateFrameWindow(creation, icon, context))
        return false;
    // The window now owns the menu and destroys it with itself. If creation failed, the return
    // above leaves it with `menu`.
    menu.Detach();
    return true;
}

bool CFrameWnd::CreateEmbedded(HWND parent, const CRect& rect, UINT id)
{
    return Create(nullptr, "", WS_VISIBLE, rect, parent, id);
}

bool CFrameWnd::CreateFrameWindow(CREATESTRUCT creation, HICON icon, const CCreateContext* context)
{
    const InUse use(*this);
    // WM_CREATE arrives inside CreateEx, and OnCreate reads m_context there, so it has to be set
    // before that call.
    const ScopedValue creating(m_context, context);
    // No background: the bars and the pane cover the whole frame, and erasing it would make them flicker.
    const CString className = AfxRegisterWndClass(CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW), nullptr, icon);
    // Points into className, which must therefore outlive CreateEx.
    creation.lpszClass = className;
    creation.lpszName = m_title;
    if (!CreateEx(creation))
        return false;
    RecalcLayout();
    return true;
}

void CFrameWnd::LoadAccelTable(UINT resourceId)
{
    // A table loaded from a resource is shared, and goes with its module.
    m_accelerators = LoadAccelerators(AfxFindResourceHandle(resourceId, RT_ACCELERATOR), MAKEINTRESOURCE(resourceId));
}

int CFrameWnd::OnCreate(CREATESTRUCT&)
{
    // Default processing goes first, and no view is made if it fails. Returning kCreateFailed
    // makes the system give up the window.
    return Default() != kCreateFailed && OnCreateClient(m_context) ? 0 : kCreateFailed;
}

bool CFrameWnd::OnCreateClient(const CCreateContext* context)
{
    // Without a context or a view class there is nothing to make, and that counts as success.
    return !context || !context->viewClass || CView::CreateView(*context, *this);
}

// Activation

void CFrameWnd::InitialUpdateFrame(int showCommand)
{
    const InUse use(*this);
    // A view chosen earlier is kept. No notice yet: the views have not had their initial update,
    // and NotifyActiveView follows at the end.
    if (!GetActiveView())
        SetActiveView(FindFirstView(), false);
    SendMessageToDescendants(WM_INITIALUPDATE);
    // A view's handler may have destroyed the frame during the update.
    if (!IsWindow())
        return;
    OnUpdateFrameTitle();
    ActivateFrame(showCommand);
    NotifyActiveView(true);
}

CView* CFrameWnd::FindFirstView() const
{
    // The pane may be a window, such as a splitter, that has a first pane of its own.
    for (WindowRef pane = GetDlgItem(AFX_IDW_PANE_FIRST); pane; pane = pane.GetDlgItem(AFX_IDW_PANE_FIRST)) {
        // Each round goes one level down by the same id, until a view turns up or a window has no
        // first pane.
        if (CView* view = FromHandle<CView>(pane))
            return view;
    }
    return nullptr;
}

void CFrameWnd::ActivateFrame(int showCommand)
{
    ShowFrame(showCommand);
    // With a dialog open over the frame, the dialog is what comes to the front.
    if (BringsToFront(showCommand))
        BringWindowToTop(GetLastActivePopup(*this));
}

void CFrameWnd::ShowFrame(int showCommand)
{
    // Shown as needed means restoring a minimized frame and showing a hidden one, while a visible
    // frame keeps its size and state.
    if (showCommand != kShowAsNeeded)
        ShowWindow(showCommand);
    else if (IsIconic())
        ShowWindow(SW_RESTORE);
    else if (!(GetStyle() & WS_VISIBLE))
        ShowWindow(SW_SHOW);
}

bool CFrameWnd::BringsToFront(int showCommand)
{
    return showCommand != SW_HIDE && showCommand != SW_MINIMIZE && showCommand != SW_SHOWMINNOACTIVE &&
           showCommand != SW_SHOWNA && showCommand != SW_SHOWNOACTIVATE;
}

CView* CFrameWnd::GetActiveView() const
{
    return FromHandle<CView>(m_activeView);
}

CDocument* CFrameWnd::GetActiveDocument() const
{
    const CView* view = GetActiveView();
    return view ? view->GetDocument() : nullptr;
}

void CFrameWnd::SetActiveView(CView* view, bool notify)
{
    CView* previous = FromHandle<CView>(m_activeView);
    // Stored before anyone is told, so that handlers already see the new view as the active one.
    m_activeView = view ? view->GetSafeHwnd() : nullptr;
    if (!notify || view == previous)
        return;
    if (previous)
        previous->OnActivateView(false, view, previous);
    // Checked again because the deactivated view's handler may have made yet another view active.
    if (view && view == GetActiveView())
        view->OnActivateView(true, view, previous);
}

void CFrameWnd::NotifyActiveView(bool activate)
{
    // Passing the same view twice tells a change of the frame's activation from a switch between
    // views.
    if (CView* view = GetActiveView())
        view->OnActivateView(activate, view, view);
}

void CFrameWnd::OnSetFocus()
{
    if (const CView* view = GetActiveView())
        view->SetFocus();
    else
        Default();
}

void CFrameWnd::OnUpdateFrameTitle()
{
    if (!(GetStyle() & FWS_ADDTOTITLE))
        return;
    const CDocument* document = GetActiveDocument();
    const CString name = document ? document->GetTitle() : CString();
    // "Report" and "Editor" give "Report - Editor"; if either is empty, the dash goes too.
    SetWindowText(name + (name.IsEmpty() || m_title.IsEmpty() ? "" : " - ") + m_title);
}

// Commands

bool CFrameWnd::OnCmdMsg(CommandMessage& message)
{
    const InUse use(*this);
    CView* view = GetActiveView();
    // The first to return true ends the search, so a view can take a command before the frame and
    // the application see it.
    return (view && view->OnCmdMsg(message)) || OfferToFrame(message) || AfxGetApp()->OnCmdMsg(message);
}

bool CFrameWnd::OfferToFrame(CommandMessage& message)
{
    return CWnd::OnCmdMsg(message) || OnBarCommand(message);
}

void CFrameWnd::OnInitMenuPopup(HMENU popup, UINT, bool isSystemMenu)
{
    if (isSystemMenu)
        Default();
    else
        UpdateMenuCommands(popup, *this);
}

bool CFrameWnd::PreTranslateMessage(MSG& message)
{
    return TranslateKey(message, m_accelerators);
}

bool CFrameWnd::TranslateKey(MSG& message, HACCEL accelerators) const
{
    const bool isKey = message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
    // A frame without a table translates nothing, and the key goes on as usual.
    return isKey && accelerators && TranslateAccelerator(*this, accelerators, &message);
}

// Closing

bool CFrameWnd::IsMainWindow() const
{
    return AfxGetMainWnd() == this;
}

bool CFrameWnd::RunCloseProcedure() const
{
    // A copy, since the procedure may end its mode and with that remove itself.
    const std::function<bool()> procedure = m_closeProcedure;
    // No procedure means consent; one that returns false stops the closing.
    return !procedure || procedure();
}

void CFrameWnd::OnClose()
{
    if (!RunCloseProcedure())
        return;
    // The main window answers for all documents, since its closing ends them all; another frame
    // asks about its own document.
    if (IsMainWindow()) {
        if (AfxGetApp()->SaveAllModified())
            CloseApplication();
    } else if (CDocument* document = GetActiveDocument(); !document || document->CanCloseFrame(*this)) {
        CloseWithDocument();
    }
}

void CFrameWnd::CloseWithDocument()
{
    const InUse use(*this);
    // A document still shown in another frame stays open. It is looked up while the window exists,
    // since the active view leads to it.
    if (CDocument* document = GetActiveDocument(); document && !document->HasViewOutside(*this))
        document->OnCloseDocument();
    DestroyWindow();
}

void CFrameWnd::CloseApplication()
{
    const InUse use(*this);
    // Asks nothing about changes: OnClose and OnQueryEndSession have called SaveAllModified before
    // control gets here.
    AfxGetApp()->CloseAllDocuments();
    DestroyWindow();
}

bool CFrameWnd::OnQueryEndSession()
{
    // A false answer stops the session from ending. Other frames agree at once and leave the
    // question to the main window.
    return !IsMainWindow() || AfxGetApp()->SaveAllModified();
}

void CFrameWnd::OnEndSession(bool ending)
{
    // The message also arrives with `ending` false when the session goes on after all, and then
    // the documents must stay open.
    if (ending && IsMainWindow())
        CloseApplication();
}
