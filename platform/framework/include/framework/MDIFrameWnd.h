#pragma once

#include "framework/FrameWnd.h"
#include "framework/Menu.h"

#include <map>

class CMDIChildWnd;

/// A main window whose pane is an MDI client. It shows the menu of its active child, whose accelerators go before its
/// own. Commands go to the active child's view, document and frame, then to the application and last to this window.
class FRAMEWORK_API CMDIFrameWnd : public CFrameWnd {
public:
    WindowRef GetMDIClient() const { return m_client; }
    CMDIChildWnd* MDIGetActive() const;

    CFrameWnd* GetActiveFrame() override;
    /// The active view of the active child.
    CView* GetActiveView() const override;

    bool OnCmdMsg(CommandMessage& message) override;
    bool PreTranslateMessage(MSG& message) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnCreateClient(const CCreateContext* context) override;

    /// An override calls `CreateClientWindow` with an object of its own.
    virtual bool CreateClient() { return CreateClientWindow(m_plainClient); }
    /// Creates the MDI client, with a sunken edge and for children of any style, as the window of `client`.
    bool CreateClientWindow(CWnd& client);

private:
    friend CMDIChildWnd;

    void ShowMenuOf(const CMDIChildWnd* child);

    CWnd m_plainClient;
    WindowRef m_client;
    HMENU m_ownMenu = nullptr;
    std::map<UINT, CMenu> m_childMenus; ///< by resource number, so that children of one kind share theirs
};
