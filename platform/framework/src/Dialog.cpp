#include "framework/Dialog.h"

#include "framework/DisabledScope.h"
#include "framework/Exception.h"
#include "framework/MessageMap.h"
#include "framework/Resource.h"
#include "framework/ScopedValue.h"
#include "framework/WinApp.h"

namespace {

/// The object's own window procedure does all the work. This one only has to exist, and to ask for the default focus.
INT_PTR CALLBACK DialogProcedure(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG;
}

} // namespace

const MessageMap& CDialog::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CDialog>(CWnd::GetMessageMap())
                                      .On<WM_INITDIALOG>(&CDialog::OnInitDialogMessage)
                                      .On<WM_ENABLE>(NoteEnabled)
                                      .Command(IDOK, &CDialog::OnOK)
                                      .Command(IDCANCEL, &CDialog::OnCancel);
    return map;
}

bool CDialog::Create(HWND parent)
{
    const char* name = MAKEINTRESOURCE(m_templateId);
    const CreationScope scope(*this);
    return CreateDialogParam(AfxFindResourceHandle(name, RT_DIALOG), name, parent, DialogProcedure, 0) != nullptr;
}

int CDialog::DoModal()
{
    const ScopedValue modal(m_modal, true);
    m_result.reset();

    const HWND owner = AfxGetDialogOwner(m_parent);
    const HWND focus = GetFocus();
    DisabledScope disabledOwner(owner);
    if (Create(owner))
        RunModalLoop();
    AwaitReturningFocus();

    // The owner is enabled first, or the system would activate some other program's window.
    disabledOwner.Restore();
    if (owner && m_hWnd && GetActiveWindow() == m_hWnd)
        SetActiveWindow(owner);
    DestroyWindow();
    if (::IsChild(owner, focus) && ::IsWindowVisible(focus) && GetFocus() == owner)
        ::SetFocus(focus);
    return m_result.value_or(kFailed);
}

void CDialog::RunModalLoop()
{
    if (!m_result) {
        ShowWindow(SW_SHOWNORMAL);
        UpdateWindow();
    }
    while (!m_result) {
        if (!m_hWnd || !AfxGetApp()->PumpMessage())
            m_result = m_result.value_or(IDCANCEL);
    }
}

void CDialog::EndDialog(int result)
{
    if (!m_modal) {
        AwaitReturningFocus();
        DestroyWindow();
    } else if (!m_result) {
        m_result = result;
        PostMessage(WM_NULL); // the loop may be waiting, if a sent message brought us here
    }
}

bool CDialog::PreTranslateMessage(MSG& message)
{
    // A child dialog leaves the keys to the dialog around it, so that Tab, Enter and Esc work across both.
    if ((GetStyle() & WS_CHILD) && (GetStyle() & DS_CONTROL))
        return false;
    const bool isKey = message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
    return isKey && IsDialogMessage(m_hWnd, &message);
}

bool CDialog::OnCommand(UINT id, UINT code, HWND control)
{
    return !m_exchanging && CWnd::OnCommand(id, code, control);
}

bool CDialog::OnInitDialogMessage()
{
    try {
        const CRect placed = GetWindowRect();
        const bool defaultFocus = OnInitDialog();
        // Centred only now, since the dialog may have changed its size; one that has moved itself stays put.
        const CRect now = GetWindowRect();
        if (m_hWnd && !(GetStyle() & WS_CHILD) && now.left == placed.left && now.top == placed.top)
            CenterWindow();
        return defaultFocus;
    } catch (...) {
        EndDialog(kFailed);
        throw;
    }
}

bool CDialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void CDialog::OnOK()
{
    if (UpdateData())
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

bool CDialog::UpdateData(bool save)
{
    const ScopedValue exchanging(m_exchanging, true);
    CDataExchange exchange(m_hWnd, save);
    try {
        DoDataExchange(exchange);
        return true;
    } catch (const CUserException&) {
        return false;
    }
}
