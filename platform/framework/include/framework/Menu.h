#pragma once

#include "framework/Api.h"
#include "framework/Geometry.h"
#include "framework/Handle.h"
#include "framework/String.h"

class CCmdTarget;

/// A menu that no window owns.
class FRAMEWORK_API CMenu {
public:
    bool LoadMenu(UINT resourceId);
    bool CreatePopupMenu();

    operator HMENU() const { return m_menu.Get(); }
    /// Hands the menu to a window or to another menu, which will destroy it.
    HMENU Detach() { return m_menu.Release(); }

    HMENU GetSubMenu(int position) const { return ::GetSubMenu(*this, position); }
    int GetMenuItemCount() const { return m_menu ? ::GetMenuItemCount(*this) : 0; }
    UINT GetMenuItemID(int position) const { return ::GetMenuItemID(*this, position); }
    CString GetMenuString(int position) const;
    bool AppendMenu(UINT flags, UINT_PTR id = 0, const char* text = nullptr);

private:
    UniqueMenu m_menu;
};

FRAMEWORK_API CString GetMenuItemText(HMENU menu, int position);

/// Greys, checks and labels the items of one pop-up menu as the command route from `target` wants them.
FRAMEWORK_API void UpdateMenuCommands(HMENU popup, CCmdTarget& target);

/// Shows a context menu at a screen point; the chosen command is posted to `owner`.
FRAMEWORK_API void TrackContextMenu(HMENU popup, CPoint point, HWND owner);
