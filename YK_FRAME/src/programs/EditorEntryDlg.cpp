/*
 * Lets the user edit one entry of the editor list. The constructor copies the entry,
 * DoDataExchange moves the copies to and from the controls and refuses blanks, and GetEntry builds
 * the result, so the caller's entry stays as it was until the caller assigns that.
 */
#include "programs/EditorEntryDlg.h"

#include "framework/CommonDialogs.h"
#include "framework/MessageMap.h"
#include "framework/StandardIds.h"
#include "resources/ProgramIds.h"
#include "resources/UtilIds.h"

CYKEditorEntryDlg::CYKEditorEntryDlg(const CYKEditorEntry& entry, HWND parent)
    : CDialog(IDD_EDITOR_ENTRY, parent), m_extension(entry.extension), m_program(entry.program)
{
}

const MessageMap& CYKEditorEntryDlg::GetMessageMap() const
{
    static const MessageMap map =
        MessageMapFor<CYKEditorEntryDlg>(CDialog::GetMessageMap()).Command(IDC_BROWSE, &CYKEditorEntryDlg::OnBrowse);
    return map;
}

void CYKEditorEntryDlg::DoDataExchange(CDataExchange& exchange)
{
    DDX_Control(exchange, IDC_BROWSE, m_browse);
    // An entry without an extension would be stored but never listed again.
    DDX_Text(exchange, IDC_EXTENSION, m_extension);
    // Tests a newly built entry instead of m_extension, so that the extension is judged as the
    // entry type holds it.
    if (exchange.IsSaving() && GetEntry().extension.IsEmpty())
        exchange.Fail(LoadText(IDS_EDITOR_NEEDS_EXTENSION));
    DDX_Text(exchange, IDC_ENTRY_TEXT, m_program);
    if (exchange.IsSaving() && m_program.IsEmpty())
        exchange.Fail(LoadText(IDS_EDITOR_NEEDS_PROGRAM));
}

bool CYKEditorEntryDlg::OnInitDialog()
{
    const bool focusFirst = CDialog::OnInitDialog();
    m_browse.LoadBitmap(IDB_BROWSE);
    m_browse.AssignBuddyControl(IDC_ENTRY_TEXT);
    return focusFirst;
}

void CYKEditorEntryDlg::OnBrowse()
{
    // Cancel gives no path and leaves the text alone. A chosen path goes into the control only;
    // m_program gets it when the dialog saves its data.
    if (const auto path = PromptOpenFile({.owner = *this, .title = LoadText(AFX_IDS_OPENFILE)}))
        SetDlgItemText(IDC_ENTRY_TEXT, *path);
}
