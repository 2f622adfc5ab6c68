#include "framework/DataExchange.h"

#include "../res/WindowsIds.h"
#include "framework/Exception.h"
#include "framework/WinApp.h"
#include "framework/Wnd.h"

namespace {

WindowRef NextInGroup(WindowRef control)
{
    const WindowRef next = GetWindow(control, GW_HWNDNEXT);
    return (next.GetStyle() & WS_GROUP) ? WindowRef() : next;
}

} // namespace

WindowRef CDataExchange::PrepareCtrl(UINT id)
{
    m_control = m_dialog.GetDlgItem(id);
    return m_control;
}

void CDataExchange::Fail(const char* message)
{
    AfxMessageBox(message);
    if (m_control)
        m_dialog.SendMessage(WM_NEXTDLGCTL, m_control.GetSafeHwnd(), TRUE);
    throw CUserException();
}

void DDX_Control(CDataExchange& exchange, UINT id, CWnd& control)
{
    control.SubclassWindow(exchange.PrepareCtrl(id));
}

void DDX_Text(CDataExchange& exchange, UINT id, CString& value)
{
    const WindowRef control = exchange.PrepareCtrl(id);
    if (!exchange.IsSaving())
        control.SetWindowText(value);
    else if (control)
        value = control.GetWindowText();
}

void DDX_Check(CDataExchange& exchange, UINT id, bool& value)
{
    const WindowRef control = exchange.PrepareCtrl(id);
    if (!exchange.IsSaving())
        control.SendMessage(BM_SETCHECK, value);
    else if (control)
        value = control.SendMessage(BM_GETCHECK) == BST_CHECKED;
}

void DDX_Radio(CDataExchange& exchange, UINT firstId, int& value)
{
    if (exchange.IsSaving())
        value = -1;
    int index = 0;
    for (WindowRef control = exchange.PrepareCtrl(firstId); control; control = NextInGroup(control)) {
        if (!(control.SendMessage(WM_GETDLGCODE) & DLGC_RADIOBUTTON))
            continue;
        if (!exchange.IsSaving())
            control.SendMessage(BM_SETCHECK, index == value);
        else if (control.SendMessage(BM_GETCHECK) == BST_CHECKED)
            value = index;
        ++index;
    }
}

void DDV_MaxChars(CDataExchange& exchange, const CString& value, int maximum)
{
    const WindowRef control = exchange.LastControl();
    if (!exchange.IsSaving()) {
        // Edits and combo boxes each ignore the other's message.
        control.SendMessage(EM_LIMITTEXT, maximum);
        control.SendMessage(CB_LIMITTEXT, maximum);
    } else if (value.GetLength() > maximum) {
        exchange.Fail(FormatText(IDS_WINDOWS_TEXT_TOO_LONG, maximum));
    }
}
