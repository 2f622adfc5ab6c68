#include "dos/HistoryDlg.h"

#include "framework/MessageMap.h"
#include "resources/ProgramIds.h"

namespace {

constexpr int kMarginInFrames = 3;

CString OnOneLine(CString command)
{
    command.Replace("\r\n", " & ");
    return command;
}

} // namespace

CYKHistoryDlg::CYKHistoryDlg(std::vector<CString> history) : CDialog(IDD_HISTORY), m_lines(std::move(history)) {}

const MessageMap& CYKHistoryDlg::GetMessageMap() const
{
    static const MessageMap map =
        MessageMapFor<CYKHistoryDlg>(CDialog::GetMessageMap())
            .Notify<NMITEMACTIVATE>(NM_DBLCLK, IDC_HISTORY_LIST, &CYKHistoryDlg::OnDoubleClick)
            .Notify<NMLVKEYDOWN>(LVN_KEYDOWN, IDC_HISTORY_LIST, &CYKHistoryDlg::OnListKey)
            .Notify<NMLVDISPINFO>(LVN_BEGINLABELEDIT, IDC_HISTORY_LIST, &CYKHistoryDlg::OnBeginLabelEdit)
            .Notify<NMLVDISPINFO>(LVN_ENDLABELEDIT, IDC_HISTORY_LIST, &CYKHistoryDlg::OnEndLabelEdit);
    return map;
}

bool CYKHistoryDlg::OnInitDialog()
{
    CenterWindow();
    m_list.SubclassDlgItem(IDC_HISTORY_LIST, *this);
    PlaceList();
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    m_list.InsertColumn(0, "", LVCFMT_LEFT, 0);
    for (int index = 0; index < std::ssize(m_lines); ++index)
        m_list.InsertItem(index, OnOneLine(m_lines[index]));
    // Only now is it known whether a scroll bar takes some of the width.
    m_list.SetColumnWidth(0, m_list.GetClientRect().Width());
    if (!m_lines.empty())
        m_list.SelectOnly(m_list.GetItemCount() - 1);
    m_list.SetFocus();
    return false;
}

void CYKHistoryDlg::OnOK()
{
    const WindowRef editor = GetLabelEditor();
    m_chosen = editor ? editor.GetWindowText() : GetFocusedText();
    CDialog::OnOK();
}

bool CYKHistoryDlg::PreTranslateMessage(MSG& message)
{
    // The label editor would take Enter for itself.
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN && message.hwnd == GetLabelEditor()) {
        OnOK();
        return true;
    }
    return CDialog::PreTranslateMessage(message);
}

void CYKHistoryDlg::PlaceList()
{
    const int margin = kMarginInFrames * GetSystemMetrics(SM_CXDLGFRAME);
    const int buttonTop = GetDlgItem(IDOK).GetRectInParent().top;
    m_list.MoveWindow(CRect(margin, margin, GetClientRect().right - margin, buttonTop - margin));
}

CString CYKHistoryDlg::GetFocusedText() const
{
    return m_lines.empty() ? CString() : m_lines[std::max(0, m_list.GetNextItem(CListCtrl::kNone, LVNI_FOCUSED))];
}

WindowRef CYKHistoryDlg::GetLabelEditor() const
{
    return ListView_GetEditControl(m_list);
}

void CYKHistoryDlg::OnDoubleClick(const NMITEMACTIVATE& click)
{
    if (click.iItem >= 0)
        OnOK();
}

void CYKHistoryDlg::OnListKey(const NMLVKEYDOWN& key)
{
    if (key.wVKey != VK_F4)
        return;
    m_lines.push_back(GetFocusedText());
    const int index = m_list.InsertItem(m_list.GetItemCount(), OnOneLine(m_lines.back()));
    m_list.SelectOnly(index);
    m_list.EditLabel(index);
}

void CYKHistoryDlg::OnBeginLabelEdit(const NMLVDISPINFO& edit)
{
    const WindowRef editor = GetLabelEditor();
    editor.SendMessage(EM_LIMITTEXT, 0);
    editor.SetWindowText(m_lines[edit.item.iItem]);
}

/// Esc abandons the edit, which leaves no text; a click elsewhere keeps it, for OK to run.
void CYKHistoryDlg::OnEndLabelEdit(const NMLVDISPINFO& edit)
{
    if (!edit.item.pszText)
        return;
    const WindowRef editor = GetLabelEditor();
    CString& line = m_lines[edit.item.iItem];
    line = editor ? editor.GetWindowText() : CString(edit.item.pszText);
    m_list.SetItemText(edit.item.iItem, 0, OnOneLine(line));
}
