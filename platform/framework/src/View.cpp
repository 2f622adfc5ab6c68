/*
 * Connects a window with the document it shows and the frame around it. CreateView attaches the
 * document and then makes the window; from there on the object lives as long as its window.
 * Commands are offered to the view first and then to its document, while focus and mouse clicks
 * tell the frame which view is active.
 */
#include "framework/View.h"

#include "framework/Document.h"
#include "framework/FrameWnd.h"
#include "framework/Gdi.h"
#include "framework/MessageMap.h"

CView::~CView()
{
    if (m_document)
        m_document->RemoveView(*this);
}

const MessageMap& CView::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CView>(CWnd::GetMessageMap())
                                      .On<WM_PAINT>(&CView::OnPaint)
                                      .On<WM_MOUSEACTIVATE>(&CView::OnMouseActivate)
                                      .On<WM_INITIALUPDATE>(&CView::OnInitialUpdate);
    return map;
}

CView* CView::CreateView(const CCreateContext& context, HWND parent, UINT id)
{
    // Ownership leaves the smart pointer here: PostNcDestroy deletes the view when its window is
    // gone, so the caller must not delete what it gets.
    CView* view = context.viewClass->CreateAs<CView>().release();
    if (!view)
        return nullptr;
    // Attached before the window exists, so that messages sent during creation already reach a
    // view with its document.
    if (context.document)
        context.document->AddView(*view);

    const CString className = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, LoadCursor(nullptr, IDC_ARROW),
                                                  GetSysColorBrush(COLOR_WINDOW));
    return view->Create(className, "", kDefaultStyle, {}, parent, id) ? view : nullptr;
}

void CView::PostNcDestroy()
{
    if (m_document)
        m_document->RemoveView(*this);
    // Must stay last, since no member may be touched once the object is deleted.
    DeleteThis();
}

CFrameWnd* CView::GetParentFrame() const
{
    return FindAncestor<CFrameWnd>();
}

bool CView::OnCmdMsg(CommandMessage& message)
{
    // A command may close this very window, yet m_document is still read after the first handler
    // returns.
    const InUse use(*this);
    return CWnd::OnCmdMsg(message) || (m_document && m_document->OnCmdMsg(message));
}

LRESULT CView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // However the focus came here, commands such as Save must now mean this view. Not in the map, where a derived
    // class's handler would hide it.
    if (CFrameWnd* frame = message == WM_SETFOCUS ? GetParentFrame() : nullptr)
        frame->SetActiveView(this);
    return CWnd::WindowProc(message, wParam, lParam);
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0);
}

void CView::OnUpdate(CView*, LPARAM)
{
    // Without a narrower override, any change repaints the whole view, whatever the sender or
    // hint.
    Invalidate();
}

void CView::OnActivateView(bool activate, CView*, CView*)
{
    // Taking the focus would pull an inactive window to the front; its frame passes the focus on when it is activated.
    if (activate && !HasFocus() && GetActiveWindow() == GetTopLevel())
        SetFocus();
}

void CView::OnPaint()
{
    CPaintDC dc(*this);
    // Comes before drawing so that an override can set up the device context that OnDraw then
    // uses.
    OnPrepareDC(dc);
    OnDraw(dc);
}

LRESULT CView::OnMouseActivate()
{
    const LRESULT result = Default();
    CFrameWnd* frame = GetParentFrame();
    if (!frame || result == MA_NOACTIVATE || result == MA_NOACTIVATEANDEAT)
        return result;

    if (frame->GetActiveView() != this)
        frame->SetActiveView(this);
    else if (!HasFocus() && !IsChild(GetFocus()))
        OnActivateView(true, this, this);
    return result;
}
