#pragma once

#include "config/AssociationListDlg.h"

/// Lists the file types by description. What is added, changed or deleted in it goes to the registry at once.
class CFileTypesDlg : public CAssociationListDlg {
public:
    explicit CFileTypesDlg(HWND parent);

protected:
    const MessageMap& GetMessageMap() const override;
    bool OnInitDialog() override;

private:
    void Select(int line);
    void ShowSelection();
    void RemoveLineOf(const CString& extension);
    /// Makes a new association, or one in the place of `old`.
    void Enter(const CAssociation* old);
    bool Delete(const CAssociation& association);

    void OnEdit();
    void OnDelete();
};
