/*
 * Lists the registry's associations with one line for each label, which is the description or the
 * program's name as the derived dialog chose. Each listed association is stored in a deque, and
 * its line carries a pointer to it.
 */
#include "config/AssociationListDlg.h"

#include "framework/WinApp.h"
#include "obj/Alerts.h"
#include "resources/ConfigIds.h"

CAssociationListDlg::CAssociationListDlg(UINT templateId, Label label, HWND parent)
    : CYKDialog(templateId, parent), m_label(label)
{
}

bool CAssociationListDlg::OnInitDialog()
{
    // FillList writes to m_list, so the control must be attached first.
    m_list.SubclassDlgItem(IDC_ASSOCIATION_LIST, *this);
    FillList();
    return CYKDialog::OnInitDialog();
}

void CAssociationListDlg::FillList()
{
    const CWaitCursor wait;
    for (const CString& extension : CAssociation::ListExtensions())
        AddOnce(CAssociation(extension));
}

CString CAssociationListDlg::LabelOf(const CAssociation& association) const
{
    return m_label == Label::Description ? association.GetDescription() : association.GetProgramName();
}

int CAssociationListDlg::Add(const CAssociation& association)
{
    const int line = m_list.AddString(LabelOf(association));
    // A deque that grows at its end does not move its elements, so the pointers held by earlier
    // lines stay valid.
    m_list.SetItemDataPtr(line, &m_associations.emplace_back(association));
    return line;
}

int CAssociationListDlg::AddOnce(const CAssociation& association)
{
    const CString label = LabelOf(association);
    if (association.IsSystemManaged() || label.IsEmpty())
        return CControl::kNone;
    // If .abc and .xyz both give NOTEPAD, the first keeps the line and the second only gets its
    // number. The list box ignores case in this search.
    const int line = m_list.FindStringExact(CControl::kNone, label);
    return line == CControl::kNone ? Add(association) : line;
}

bool CAssociationListDlg::Save(const CAssociation& association, CAssociation::ExistingType existing)
{
    // The flag is tested first, so that nothing is written for a type that the system manages.
    if (!association.IsSystemManaged() && association.Save(existing))
        return true;
    FileAlert(association.IsSystemManaged() ? IDS_ASSOCIATION_IS_SYSTEMS : IDS_ASSOCIATION_NOT_SAVED,
              association.GetExtension());
    return false;
}
