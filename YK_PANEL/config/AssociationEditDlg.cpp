/*
 * Lets the user type or change an association. The fields start from the one given, the data
 * exchange checks them when the dialog is confirmed, and GetResult builds a new association from
 * them. Building it reads the registry for the extension's type, but writes nothing.
 */
#include "config/AssociationEditDlg.h"

#include "config/OpenCommand.h"
#include "config/ProgramPrompt.h"
#include "resources/DialogIds.h"

CAssociationEditDlg::CAssociationEditDlg(const CAssociation* start, HWND parent) : CYKDialog(IDD_ASSOCIATION, parent)
{
    // The texts are taken over here and the pointer is not kept.
    if (start) {
        m_extension = start->GetExtension();
        m_description = start->GetDescription();
        m_command = start->GetCommand();
    }
}

const MessageMap& CAssociationEditDlg::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CAssociationEditDlg>(CYKDialog::GetMessageMap())
                                      .Command(IDC_BROWSE_PROGRAM, &CAssociationEditDlg::OnBrowse);
    return map;
}

CString CAssociationEditDlg::GetExtension() const
{
    const CString typed = CString(m_extension).Trim();
    // Both "abc" and " .abc " give ".abc". An empty field gives a lone dot, which DoDataExchange
    // takes as a missing extension.
    return typed.StartsWith(".") ? typed : '.' + typed;
}

CAssociation CAssociationEditDlg::GetResult() const
{
    const CString extension = GetExtension();
    // An empty text passed on would count as a given description, and the constructor would then
    // not supply its default.
    const CString description =
        m_description.IsEmpty() ? FormatText(IDS_DEFAULT_TYPE_DESCRIPTION, extension.Mid(1)) : m_description;
    return CAssociation(extension, m_command, std::nullopt, description);
}

void CAssociationEditDlg::DoDataExchange(CDataExchange& exchange)
{
    DDX_Control(exchange, IDC_BROWSE_PROGRAM, m_browse);
    DDX_Text(exchange, IDC_ASSOCIATION_DESCRIPTION, m_description);
    // With a backslash the extension would name a key inside another one.
    DDX_Text(exchange, IDC_ASSOCIATION_EXTENSION, m_extension);
    if (exchange.IsSaving() && (GetExtension() == "." || m_extension.Find('\\') != CString::kNotFound))
        exchange.Fail(LoadText(IDS_ASSOCIATION_NEEDS_EXTENSION));
    DDX_Text(exchange, IDC_ASSOCIATION_COMMAND, m_command);
    if (exchange.IsSaving() && OpenCommand::Parse(m_command).program.IsEmpty())
        exchange.Fail(LoadText(IDS_ASSOCIATION_NEEDS_PROGRAM));
}

bool CAssociationEditDlg::OnInitDialog()
{
    // The base class runs the data exchange, which attaches m_browse to its control, so it must
    // come before the button is used.
    CYKDialog::OnInitDialog();
    m_browse.LoadBitmap(IDB_BROWSE);
    m_browse.AssignBuddyControl(IDC_ASSOCIATION_COMMAND);
    return true;
}

void CAssociationEditDlg::OnBrowse()
{
    // A cancelled prompt leaves the typed command alone. A chosen path goes into the field only,
    // and reaches m_command with the next exchange.
    if (const auto path = PromptForProgram(*this))
        SetDlgItemText(IDC_ASSOCIATION_COMMAND, *path);
}
