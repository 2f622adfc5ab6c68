#pragma once

#include "config/UserMenu.h"
#include "util/YKDialog.h"

/// A field that takes nothing but the text of a hot key.
class CMenuKeyEdit : public CEdit {
protected:
    const MessageMap& GetMessageMap() const override;

private:
    void OnChar(UINT character);
};

/// Edits a copy of one entry of a user menu.
class CUserMenuItemDlg : public CYKDialog {
public:
    /// Without an entry it makes a new one, and only then can the kind be chosen.
    CUserMenuItemDlg(const CUserMenuItem* item, HWND parent);

    const CUserMenuItem& GetItem() const { return m_item; }

protected:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange& exchange) override;
    bool OnInitDialog() override;

private:
    void OnKindChosen();

    CUserMenuItem m_item;
    bool m_kindFixed;
    CMenuKeyEdit m_hotKey;
};
