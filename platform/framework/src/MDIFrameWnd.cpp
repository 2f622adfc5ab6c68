#include "framework/MDIFrameWnd.h"

#include "framework/MDIChildWnd.h"
#include "framework/StandardIds.h"
#include "framework/WinApp.h"

bool CMDIFrameWnd::OnCreateClient(const CCreateContext*)
{
    m_ownMenu = GetMenu(*this);
    return CreateClient();
}

bool CMDIFrameWnd::CreateClientWindow(CWnd& client)
{
    constexpr DWORD kStyle = WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | MDIS_ALLCHILDSTYLES;
    CLIENTCREATESTRUCT creation{nullptr, AFX_IDM_FIRST_MDICHILD};
    if (!client.Create("mdiclient", "", kStyle, {}, *this, AFX_IDW_PANE_FIRST, WS_EX_CLIENTEDGE, &creation))
        return false;
    m_client = client.GetSafeHwnd();
    return true;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const
{
    return FromHandle<CMDIChildWnd>(reinterpret_cast<HWND>(m_client.SendMessage(WM_MDIGETACTIVE)));
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CFrameWnd* child = MDIGetActive();
    return child ? child : this;
}

CView* CMDIFrameWnd::GetActiveView() const
{
    const CMDIChildWnd* child = MDIGetActive();
    return child ? child->GetActiveView() : nullptr;
}

bool CMDIFrameWnd::OnCmdMsg(CommandMessage& message)
{
    const InUse use(*this);
    // A child's route ends with the application.
    CCmdTarget* child = MDIGetActive();
    return (child ? child : AfxGetApp())->OnCmdMsg(message) || OfferToFrame(message);
}

bool CMDIFrameWnd::PreTranslateMessage(MSG& message)
{
    const CMDIChildWnd* child = MDIGetActive();
    return (child && TranslateKey(message, child->GetAccelerators())) || CFrameWnd::PreTranslateMessage(message);
}

void CMDIFrameWnd::ShowMenuOf(const CMDIChildWnd* child)
{
    HMENU menu = nullptr;
    if (child) {
        const auto [entry, isNew] = m_childMenus.try_emplace(child->GetResourceId());
        if (isNew)
            entry->second.LoadMenu(entry->first);
        menu = entry->second;
    }
    if (!menu)
        menu = m_ownMenu;
    if (menu && menu != GetMenu(*this) && m_client) {
        m_client.SendMessage(WM_MDISETMENU, menu, nullptr);
        DrawMenuBar(*this);
    }
}

LRESULT CMDIFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CFrameWnd::WindowProc(message, wParam, lParam);
    if (message == WM_DESTROY) {
        // The system destroys the menu that the window has at its end, and that must be the window's own.
        ShowMenuOf(nullptr);
        m_client = nullptr;
    }
    return result;
}

LRESULT CMDIFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_hWnd ? DefFrameProc(m_hWnd, m_client, message, wParam, lParam) : 0;
}
