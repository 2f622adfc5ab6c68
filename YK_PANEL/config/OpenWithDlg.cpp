/*
 * Lets the user pick an association from the list or browse for a program, and ends with OK only
 * when one of them has given a command. m_command carries that command from OnBrowse or OnOK to
 * GetProgram, which takes the program out of it and expands its variables.
 */
#include "config/OpenWithDlg.h"

#include "config/OpenCommand.h"
#include "config/ProgramPrompt.h"
#include "framework/AnsiText.h"
#include "framework/Path.h"
#include "framework/WinApp.h"

COpenWithDlg::COpenWithDlg(const CString& file, HWND parent)
    : CAssociationListDlg(IDD_OPEN_WITH, Label::ProgramName, parent), m_file(file),
      m_extension(FromLastDot(LastElement(file)))
{
}

const MessageMap& COpenWithDlg::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<COpenWithDlg>(CAssociationListDlg::GetMessageMap())
                                      .Control(LBN_DBLCLK, IDC_ASSOCIATION_LIST, &COpenWithDlg::OnOK)
                                      .Command(IDC_BROWSE, &COpenWithDlg::OnBrowse);
    return map;
}

CString COpenWithDlg::GetProgram() const
{
    return ExpandVariables(OpenCommand::Parse(m_command).program);
}

bool COpenWithDlg::OnInitDialog()
{
    SetDlgItemText(IDC_OPEN_WITH_FILE, m_file);
    // Without an extension there is nothing to tie the program to.
    GetDlgItem(IDC_OPEN_WITH_REMEMBER).EnableWindow(!m_extension.IsEmpty());
    return CAssociationListDlg::OnInitDialog();
}

void COpenWithDlg::OnBrowse()
{
    const auto path = PromptForProgram(*this);
    if (!path)
        return;
    m_command = FormatText("\"%s\"", *path);
    // A line that stayed selected would win over the program just chosen.
    m_list.SetCurSel(m_extension.IsEmpty() ? CControl::kNone : AddOnce(CAssociation(m_extension, m_command)));
    GotoDlgCtrl(m_list);
}

void COpenWithDlg::OnOK()
{
    std::optional<CString> typeKey;
    // A selected line wins over what OnBrowse left in m_command, and passes on its type key. With
    // no line selected, m_command is the browsed program, or empty.
    if (const CAssociation* selected = GetSelected()) {
        m_command = selected->GetCommand();
        typeKey = selected->GetTypeKey();
    }
    if (m_command.IsEmpty()) {
        AfxMessageBox(IDS_ASSOCIATION_NEEDS_PROGRAM);
        return;
    }
    if (IsDlgButtonChecked(IDC_OPEN_WITH_REMEMBER))
        Save(CAssociation(m_extension, m_command, typeKey), CAssociation::ExistingType::Keep);
    EndDialog(IDOK);
}
