/*
 * Keeps a list of associations in step with the registry while the user adds, changes and deletes
 * them. New and Edit both run Enter, which saves the result first and then renews its line; Delete
 * removes a line only when the registry entry has gone. Select and ShowSelection then bring the
 * focus, the two text fields and the buttons up to date.
 */
#include "config/FileTypesDlg.h"

#include "config/AssociationEditDlg.h"
#include "obj/Alerts.h"
#include "resources/ConfigIds.h"
#include "resources/DialogIds.h"

#include <algorithm>

CFileTypesDlg::CFileTypesDlg(HWND parent) : CAssociationListDlg(IDD_FILE_TYPES, Label::Description, parent) {}

const MessageMap& CFileTypesDlg::GetMessageMap() const
{
    static const MessageMap map =
        MessageMapFor<CFileTypesDlg>(CAssociationListDlg::GetMessageMap())
            .Control(LBN_SELCHANGE, IDC_ASSOCIATION_LIST, &CFileTypesDlg::ShowSelection)
            .Control(LBN_DBLCLK, IDC_ASSOCIATION_LIST, &CFileTypesDlg::OnEdit)
            .Command(IDC_ASSOCIATION_NEW, [](CFileTypesDlg& dialog) { dialog.Enter(nullptr); })
            .Command(IDC_ASSOCIATION_EDIT, &CFileTypesDlg::OnEdit)
            .Command(IDC_ASSOCIATION_DELETE, &CFileTypesDlg::OnDelete);
    return map;
}

bool CFileTypesDlg::OnInitDialog()
{
    CAssociationListDlg::OnInitDialog();
    ShowSelection();
    return true;
}

void CFileTypesDlg::Select(int line)
{
    m_list.SetCurSel(std::min(line, m_list.GetCount() - 1));
    GotoDlgCtrl(m_list);
    ShowSelection();
}

void CFileTypesDlg::ShowSelection()
{
    const CAssociation* selected = GetSelected();
    SetDlgItemText(IDC_ASSOCIATION_EXTENSION, selected ? selected->GetExtension() : CString());
    SetDlgItemText(IDC_ASSOCIATION_PROGRAM, selected ? selected->GetProgramName() : CString());
    // Edit needs no selection, since OnEdit falls back on the first line; Delete does.
    GetDlgItem(IDC_ASSOCIATION_EDIT).EnableWindow(m_list.GetCount() > 0);
    GetDlgItem(IDC_ASSOCIATION_DELETE).EnableWindow(selected);
}

void CFileTypesDlg::RemoveLineOf(const CString& extension)
{
    for (int line = 0; line < m_list.GetCount(); ++line) {
        if (EqualsNoCase(GetAssociation(line)->GetExtension(), extension))
            return m_list.DeleteString(line);
    }
}

void CFileTypesDlg::Enter(const CAssociation* old)
{
    CAssociationEditDlg dialog(old, *this);
    if (dialog.DoModal() != IDOK)
        return;
    const CAssociation entered = dialog.GetResult();
    if (!Save(entered, CAssociation::ExistingType::Overwrite))
        return;

    // An extension's key holds more than its type, so it goes only when another has taken its place.
    if (old && !EqualsNoCase(old->GetExtension(), entered.GetExtension()))
        Delete(*old);
    // An extension that was already listed loses its old line here, so that it does not appear
    // twice.
    RemoveLineOf(entered.GetExtension());
    Select(Add(entered));
}

bool CFileTypesDlg::Delete(const CAssociation& association)
{
    const bool deleted = association.Delete();
    if (deleted)
        RemoveLineOf(association.GetExtension());
    else
        FileAlert(IDS_ASSOCIATION_NOT_DELETED, association.GetExtension());
    return deleted;
}

void CFileTypesDlg::OnEdit()
{
    if (const CAssociation* association = GetAssociation(std::max(m_list.GetCurSel(), 0)))
        Enter(association);
}

void CFileTypesDlg::OnDelete()
{
    // Read before the deletion, so that the selection can move to the line that takes the deleted
    // one's place.
    const int line = m_list.GetCurSel();
    const CAssociation* selected = GetSelected();
    if (!selected)
        return;
    const int answer = FileAlert(IDS_ASSOCIATION_DELETE, selected->GetExtension(), MB_OKCANCEL | MB_ICONEXCLAMATION);
    if (answer == IDOK && Delete(*selected))
        Select(line);
}
