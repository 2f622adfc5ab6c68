#include "EndSessionDlg.h"

#include "framework/MessageMap.h"
#include "res/SchedIds.h"

CEndSessionDlg::CEndSessionDlg() : CDialog(IDD_END_SESSION) {}

const MessageMap& CEndSessionDlg::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CEndSessionDlg>(CDialog::GetMessageMap())
                                      .Command(IDC_END_SESSION_CLOSE, &CEndSessionDlg::OnCancel);
    return map;
}

void CEndSessionDlg::Show()
{
    // Without an owner, since the main window is usually hidden.
    if (!IsWindow() && !Create(nullptr))
        return;
    CenterWindow();
    SetWindowPos(HWND_TOPMOST, {}, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
}
