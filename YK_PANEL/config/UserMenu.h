#pragma once

#include "PanelApi.h"
#include "framework/String.h"

#include <optional>
#include <vector>

/// One entry of a user menu.
struct YK_PANEL_API CUserMenuItem {
    /// The numbers are stored.
    enum class Type { Command, SubMenu };

    /// From the stored text, of which any part may be missing.
    static CUserMenuItem Parse(const CString& value);
    CString Format() const;

    /// VK_F1 to VK_F12, a control code or an upper-case character; 0 for none.
    UINT GetHotKey() const;
    /// Whether this is "..", which leads to the root menu and is never stored, edited or deleted.
    bool IsWayBack() const { return title == ".."; }

    Type type = Type::Command;
    /// "F1" to "F12", "^" and a letter for that letter with Ctrl, a letter alone, or empty.
    CString hotKey;
    /// An entry without one is kept but not shown.
    CString title;
    CString command;
};

/// The text of a hot key after a character has been typed into it.
YK_PANEL_API CString HotKeyAfterTyping(const CString& text, char character, bool withControl);

/// One menu of commands and sub-menus that the user has defined, as kept in the profile.
class YK_PANEL_API CUserMenu {
public:
    enum class SaveResult { Saved = 1, Declined = 2, Failed };

    /// Loads the root menu, or the sub-menu that all entries of this title lead to.
    explicit CUserMenu(const std::optional<CString>& title = std::nullopt);

    /// Asks whether to keep the changes, if there are any, and writes the menu. A failure has been reported.
    SaveResult Save();

    /// Nothing for the root menu.
    const std::optional<CString>& GetTitle() const { return m_title; }
    const std::vector<CUserMenuItem>& GetItems() const { return m_items; }
    /// The entries, for changing: the menu counts as modified from now on.
    std::vector<CUserMenuItem>& Modify();

private:
    CString GetSection() const;
    void Load();
    bool Write() const;

    std::optional<CString> m_title;
    std::vector<CUserMenuItem> m_items;
    bool m_modified = false;
};
