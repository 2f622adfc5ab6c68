#include "framework/DialogBar.h"

#include "framework/FrameWnd.h"
#include "framework/Resource.h"

bool CDialogBar::Create(CFrameWnd& frame, UINT templateId, UINT id, BarAlignment alignment)
{
    {
        const CreationScope scope(*this);
        CreateDialog(AfxFindResourceHandle(templateId, RT_DIALOG), MAKEINTRESOURCE(templateId), frame, nullptr);
    }
    if (!IsWindow())
        return false;
    SetWindowLongPtr(*this, GWLP_ID, id);
    m_height = GetWindowRect().Height();
    ShowWindow(SW_SHOWNA);
    Join(frame, alignment);
    return true;
}

bool CDialogBar::PreTranslateMessage(MSG& message)
{
    return IsDialogMessage(*this, &message);
}

void CDialogBar::OnUpdateCmdUI(CFrameWnd& frame)
{
    for (WindowRef child = GetWindow(*this, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!(child.SendMessage(WM_GETDLGCODE) & DLGC_BUTTON))
            continue;
        const CCmdUI state = frame.GetCommandState(child.GetDlgCtrlID());
        // A disabled button that kept the focus would leave the keyboard dead.
        if (!*state.Enabled() && child.HasFocus())
            frame.SetFocus();
        child.EnableWindow(*state.Enabled());
    }
}
