#include "pages/WhatPage.h"

#include "framework/CommonDialogs.h"
#include "framework/MessageMap.h"
#include "model/CommandLine.h"
#include "pages/FlagBoxes.h"
#include "res/PageIds.h"

#include <shlwapi.h>

#include <algorithm>

namespace {

constexpr char kProgramFilter[] = "*.exe, *.com, *.doc, *.txt|*.exe;*.com;*.doc;*.txt";

constexpr FlagBox kFlagBoxes[] = {{IDC_CONFIRM, TaskFlag::Confirm},
                                  {IDC_NOTIFY_IF_MISSED, TaskFlag::NotifyIfMissed},
                                  {IDC_DISABLE_AFTER_RUN, TaskFlag::DisableAfterRun},
                                  {IDC_DELETE_AFTER_RUN, TaskFlag::DeleteAfterRun},
                                  {IDC_SKIP_NEXT, TaskFlag::SkipNext},
                                  {IDC_DISABLE, TaskFlag::Disabled},
                                  {IDC_TRAY_ICON, TaskFlag::TrayIcon}};

void ExchangeText(CDataExchange& exchange, UINT id, CString& text)
{
    DDX_Text(exchange, id, text);
    DDV_MaxChars(exchange, text, kMaxTypedLength);
}

} // namespace

CWhatPage::CWhatPage(CSchedTask& task)
    : CPropertyPage(task.GetKind() == TaskKind::Program ? IDD_WHAT_PROGRAM : IDD_WHAT_MESSAGE), m_task(task)
{
}

const MessageMap& CWhatPage::GetMessageMap() const
{
    static const MessageMap map =
        MessageMapFor<CWhatPage>(CPropertyPage::GetMessageMap()).Command(IDC_BROWSE_PROGRAM, &CWhatPage::OnBrowse);
    return map;
}

void CWhatPage::DoDataExchange(CDataExchange& exchange)
{
    ExchangeText(exchange, IDC_TASK_TEXT, m_description);
    if (IsProgram()) {
        ExchangeText(exchange, IDC_COMMAND_LINE, m_commandLine);
        ExchangeText(exchange, IDC_WORKING_FOLDER, m_folder);
    }
    // The template has the buttons in the order of the modes.
    DDX_Radio(exchange, IDC_SHOW_NORMAL, m_showMode);
}

bool CWhatPage::OnInitDialog()
{
    if (IsProgram()) {
        m_description = m_task.GetName();
        m_commandLine = m_task.GetScript();
        m_folder = m_task.GetFolder();
        m_browse.SubclassDlgItem(IDC_BROWSE_PROGRAM, m_hWnd);
        m_browse.LoadBitmap(IDB_BROWSE_PROGRAM);
        m_browse.AssignBuddyControl(IDC_COMMAND_LINE);
    } else {
        m_description = m_task.GetMessageText();
    }
    m_showMode = static_cast<int>(m_task.GetShowMode());
    ShowFlags(*this, kFlagBoxes, m_task);
    return CPropertyPage::OnInitDialog();
}

void CWhatPage::OnOK()
{
    if (IsProgram()) {
        m_task.SetName(m_description);
        m_task.SetScript(m_commandLine.Trim());
        m_task.SetFolder(m_folder.Trim());
    } else {
        m_task.SetMessageText(m_description);
    }
    m_task.SetShowMode(static_cast<ShowMode>(std::max(m_showMode, 0)));
    ApplyFlags(*this, kFlagBoxes, m_task);
}

void CWhatPage::OnBrowse()
{
    const std::optional<CString> path = PromptOpenFile({.owner = GetTopLevel(), .filter = kProgramFilter});
    if (!path)
        return;
    SetDlgItemText(IDC_COMMAND_LINE, QuotePath(*path));
    if (GetDlgItemText(IDC_TASK_TEXT).IsEmpty())
        SetDlgItemText(IDC_TASK_TEXT, CString(std::string_view(PathFindFileNameA(*path), PathFindExtensionA(*path))));
}
