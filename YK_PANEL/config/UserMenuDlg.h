#pragma once

#include "config/UserMenuListBox.h"
#include "util/YKDialog.h"

/// Shows a user menu, in which entries are run, inserted, edited and deleted.
class CUserMenuDlg : public CYKDialog {
public:
    explicit CUserMenuDlg(CUserMenu menu);

    /// Shows the dialog, and answers the entry to run, if one was chosen.
    std::optional<CUserMenuItem> Choose();

protected:
    const MessageMap& GetMessageMap() const override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    /// The selected entry, unless that is "..".
    const CUserMenuItem* GetEditableItem() const;
    void ShowItems(int lineToSelect);
    void EnableButtons();
    void OnRun();
    void OnInsert();
    void OnEdit();
    void OnDelete();

    CUserMenu m_menu;
    CUserMenuListBox m_list{m_menu};
    std::optional<CUserMenuItem> m_chosen;
};

/// Shows a menu and runs the entry chosen in it.
void ShowUserMenu(CUserMenu menu);
/// Runs an entry's command, or shows the menu that it leads to.
void RunUserMenuItem(const CUserMenuItem& item);
