#pragma once

#include "config/Association.h"
#include "util/YKDialog.h"

#include <deque>

/// A dialog with a list of the associations that the system does not manage.
class CAssociationListDlg : public CYKDialog {
protected:
    enum class Label { Description, ProgramName };

    CAssociationListDlg(UINT templateId, Label label, HWND parent);

    /// Fills the list.
    bool OnInitDialog() override;

    /// Null for `CControl::kNone`.
    const CAssociation* GetAssociation(int line) const { return m_list.GetItemDataPtr<const CAssociation>(line); }
    const CAssociation* GetSelected() const { return GetAssociation(m_list.GetCurSel()); }
    /// Answers the new line.
    int Add(const CAssociation& association);
    /// Answers the line that has the association's label, which is added if it is new; `kNone` if it is not one to
    /// list.
    int AddOnce(const CAssociation& association);
    /// Saves an association unless the system manages it. The user has been told why, if the answer is false.
    static bool Save(const CAssociation& association, CAssociation::ExistingType existing);

    CListBox m_list;

private:
    void FillList();
    CString LabelOf(const CAssociation& association) const;

    Label m_label;
    /// All that have been listed; the lines point into it.
    std::deque<CAssociation> m_associations;
};
