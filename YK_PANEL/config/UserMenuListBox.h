#pragma once

#include "config/UserMenu.h"
#include "framework/Controls.h"

/// The entries of a user menu. Its keys give the parent the commands of the Run, Insert and Delete buttons.
class CUserMenuListBox : public CListBox {
public:
    explicit CUserMenuListBox(const CUserMenu& menu) : m_menu(menu) {}

    /// Lists the entries that have a title, and selects a line, or the last if there are fewer.
    void Fill(int lineToSelect);
    /// The selected entry's position in the menu.
    std::optional<size_t> GetSelectedPosition() const;
    /// Null when nothing is selected.
    const CUserMenuItem* GetSelectedItem() const { return GetItem(GetCurSel()); }

protected:
    const MessageMap& GetMessageMap() const override;
    void DrawItem(const DRAWITEMSTRUCT& item) override;

private:
    const CUserMenuItem* GetItem(int line) const;
    int FindHotKey(UINT key) const;
    bool RunHotKey(UINT key);

    void OnKeyDown(UINT key);
    void OnSysKeyDown(UINT key);
    void OnChar(UINT character);
    void OnHelp();

    const CUserMenu& m_menu;
};
