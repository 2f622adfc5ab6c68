#include "framework/MDIChildWnd.h"

#include "framework/Document.h"
#include "framework/MDIFrameWnd.h"
#include "framework/MessageMap.h"
#include "framework/WinApp.h"

const MessageMap& CMDIChildWnd::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CMDIChildWnd>(CFrameWnd::GetMessageMap())
                                      .On<WM_SIZE>(&CMDIChildWnd::OnSize)
                                      .On<WM_MDIACTIVATE>(&CMDIChildWnd::OnMDIActivate)
                                      .On<WM_MOUSEACTIVATE>(&CMDIChildWnd::OnMouseActivate);
    return map;
}

bool CMDIChildWnd::LoadFrame(UINT resourceId, DWORD style, HWND parent, const CCreateContext* context)
{
    const auto* frame = dynamic_cast<CMDIFrameWnd*>(parent ? FromHandle(parent) : AfxGetMainWnd());
    if (!frame || !frame->GetMDIClient()) {
        PostNcDestroy();
        return false;
    }
    return CFrameWnd::LoadFrame(resourceId, style | WS_CHILD | WS_CLIPSIBLINGS, frame->GetMDIClient(), context);
}

bool CMDIChildWnd::PreCreateWindow(CREATESTRUCT& creation)
{
    creation.dwExStyle |= WS_EX_MDICHILD;
    return CFrameWnd::PreCreateWindow(creation);
}

LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_hWnd ? DefMDIChildProc(m_hWnd, message, wParam, lParam) : 0;
}

bool CMDIChildWnd::DestroyWindow()
{
    if (!m_hWnd)
        return false;
    const InUse use(*this);
    const WindowRef client = GetParent();
    client.SendMessage(WM_MDIDESTROY, m_hWnd);
    // The last child still counts as active while it hears of its deactivation.
    if (auto* frame = FromHandle<CMDIFrameWnd>(client.GetParent()))
        frame->OnUpdateFrameTitle();
    return !m_hWnd;
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const
{
    return FindAncestor<CMDIFrameWnd>();
}

void CMDIChildWnd::MDIActivate()
{
    GetParent().SendMessage(WM_MDIACTIVATE, m_hWnd);
}

void CMDIChildWnd::ActivateFrame(int showCommand)
{
    ShowFrame(showCommand);
    if (BringsToFront(showCommand))
        MDIActivate();
}

void CMDIChildWnd::OnMDIActivate(HWND activated, HWND)
{
    const bool active = activated == m_hWnd;
    NotifyActiveView(active);

    // The child that gains the activation speaks for the frame; the one that loses it only when none does.
    if (CMDIFrameWnd* frame = GetMDIFrame(); frame && (active || !activated)) {
        frame->ShowMenuOf(active ? this : nullptr);
        frame->OnUpdateFrameTitle();
    }
}

LRESULT CMDIChildWnd::OnMouseActivate()
{
    // The MDI client activates its children for the left button only.
    const LRESULT result = Default();
    if (const CMDIFrameWnd* frame = GetMDIFrame(); frame && frame->MDIGetActive() != this)
        MDIActivate();
    return result;
}

void CMDIChildWnd::OnSize(UINT type, CSize client)
{
    Default();
    CFrameWnd::OnSize(type, client);
}

void CMDIChildWnd::OnUpdateFrameTitle()
{
    if (const CDocument* document = GetActiveDocument(); document && (GetStyle() & FWS_ADDTOTITLE))
        SetWindowText(document->GetTitle());
    if (CMDIFrameWnd* frame = GetMDIFrame())
        frame->OnUpdateFrameTitle();
}
