/*
 * Asks for a name, makes the directory below the path that the pane showed at construction, and
 * then shows it in the panes. OnOK trims the name and hands it to Make; only a non-empty full path
 * goes on to ShowInPanes. An empty name or a failure still closes the dialog.
 */
#include "dialogs/MakeDirDlg.h"

#include "framework/Path.h"
#include "obj/Alerts.h"
#include "obj/ObjectManager.h"
#include "resources/DialogIds.h"
#include "resources/OperationIds.h"
#include "resources/PanelDialogIds.h"

namespace {

/// The entry of `directory` that leads to `path`; empty when the path lies elsewhere.
CString EntryLeadingTo(const CString& path, CString directory)
{
    directory = WithBackslash(directory);
    if (!StartsWithNoCase(path, directory))
        return {};
    const CString below = path.Mid(directory.GetLength()) + '\\';
    return below.Left(below.Find('\\'));
}

} // namespace

CMakeDirDlg::CMakeDirDlg(CYKView& owner)
    : CYKDialog(IDD_MAKE_DIRECTORY, owner), m_owner(owner), m_basePath(owner.GetPanelPath())
{
}

bool CMakeDirDlg::OnInitDialog()
{
    m_history.Create(IDC_NEW_DIRECTORY, "MRU\\Mkdir", CMruCombo::kUsualCount, this);
    return true;
}

void CMakeDirDlg::OnOK()
{
    m_history.Archive();
    const CString name = GetDlgItemText(IDC_NEW_DIRECTORY).Trim();
    if (const CString path = name.IsEmpty() ? CString() : Make(m_basePath, name); !path.IsEmpty())
        ShowInPanes(path);
    EndDialog(IDOK);
}

CString CMakeDirDlg::Make(const CString& basePath, const CString& name)
{
    CYkObjectManager& objects = *GetObjectManager();
    // This lookup creates nothing. It has to come first, or a directory that was already there
    // could not be told from a new one.
    if (objects.AddNewObjectEx(basePath, name, PathMode::Existing, NodeKind::Directory)) {
        FileAlert(IDS_DIRECTORY_EXISTS, name);
        return {};
    }
    do {
        if (const NodeRef made = objects.AddNewObjectEx(basePath, name, PathMode::Create, NodeKind::Directory))
            return made->GetFullName();
    } while (FileAlert(IDS_DIRECTORY_NOT_CREATED, name, MB_RETRYCANCEL | MB_ICONEXCLAMATION) == IDRETRY);
    return {};
}

void CMakeDirDlg::ShowInPanes(const CString& path) const
{
    m_owner.UpdatePanel();
    if (CYKView* neighbour = m_owner.GetNextView())
        neighbour->UpdatePanel();
    if (const CString entry = EntryLeadingTo(path, m_basePath); !entry.IsEmpty())
        m_owner.GoToItem(m_basePath, entry);
}
