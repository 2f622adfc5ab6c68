/*
 * Edits copies of the confirmation, editor, password and auto-save settings. Load fills the
 * members, DoDataExchange moves them to and from the controls, and Save writes them back.
 */
#include "config/GeneralPage.h"

#include "config/ProgramPrompt.h"
#include "resources/DialogIds.h"

CGeneralPage::CGeneralPage() : CConfigurationPage(IDD_CONFIG_GENERAL) {}

const MessageMap& CGeneralPage::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CGeneralPage>(CConfigurationPage::GetMessageMap())
                                      .Command(IDC_BROWSE_PROGRAM, &CGeneralPage::OnBrowse);
    return map;
}

void CGeneralPage::Load()
{
    const CRegistry& settings = *AfxGetRegistry();
    m_confirmations = settings.confirmations;
    // The comparison gives 0 for kInternal and 1 for every other type, which the radio group takes
    // as the index of its button. Save writes this value back, not the type that was loaded.
    m_editor = {.type = settings.editor.type != EditorSettings::kInternal, .name = settings.editor.name};
    m_passwordProtection = settings.compression.passwordProtection;
    m_autoSave = CRegistry::GetAutoSaveSetup();
}

void CGeneralPage::Save()
{
    CRegistry& settings = *AfxGetRegistry();
    settings.confirmations = m_confirmations;
    settings.editor = m_editor;
    settings.compression.passwordProtection = m_passwordProtection;
    CRegistry::SetAutoSaveSetup(m_autoSave);
}

void CGeneralPage::DoDataExchange(CDataExchange& exchange)
{
    DDX_Check(exchange, IDC_ASK_BEFORE_COPY, m_confirmations.copy);
    DDX_Check(exchange, IDC_ASK_BEFORE_MOVE, m_confirmations.move);
    DDX_Check(exchange, IDC_ASK_BEFORE_DELETE, m_confirmations.deleteFiles);
    DDX_Check(exchange, IDC_ASK_BEFORE_EXIT, m_confirmations.exit);
    DDX_Radio(exchange, IDC_EDITOR_INTERNAL, m_editor.type);
    DDX_Text(exchange, IDC_EDITOR_NAME, m_editor.name);
    DDX_Control(exchange, IDC_BROWSE_PROGRAM, m_browse);
    DDX_Check(exchange, IDC_AUTO_SAVE_SETUP, m_autoSave);
    DDX_Check(exchange, IDC_PASSWORD_PROTECTION, m_passwordProtection);
}

bool CGeneralPage::OnInitDialog()
{
    // First, so that the setting takes the place of the history's latest entry in the field.
    AddHistory(IDC_EDITOR_NAME, "MRU\\Editor Name");
    // This exchanges the data and so attaches m_browse, which must have its window before it can
    // take a bitmap and a buddy.
    CConfigurationPage::OnInitDialog();
    m_browse.LoadBitmap(IDB_BROWSE);
    m_browse.AssignBuddyControl(IDC_EDITOR_NAME);
    return true;
}

void CGeneralPage::OnBrowse()
{
    // Only the field changes; m_editor.name gets the path with the next exchange. Cancelling
    // leaves the field alone.
    if (const auto path = PromptForProgram(*this))
        SetDlgItemText(IDC_EDITOR_NAME, *path);
}
