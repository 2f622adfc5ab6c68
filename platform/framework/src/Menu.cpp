#include "framework/Menu.h"

#include "framework/CmdTarget.h"
#include "framework/Resource.h"
#include "framework/StandardIds.h"
#include "framework/WindowRef.h"

#include <string>

namespace {

void ApplyState(HMENU popup, int position, const CCmdUI& state)
{
    MENUITEMINFO item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_STATE;
    if (!GetMenuItemInfo(popup, position, TRUE, &item))
        return;

    item.fState = (item.fState & ~MFS_DISABLED) | (state.Enabled().value_or(true) ? MFS_ENABLED : MFS_DISABLED);
    if (state.Checked())
        item.fState = (item.fState & ~MFS_CHECKED) | (*state.Checked() ? MFS_CHECKED : MFS_UNCHECKED);
    SetMenuItemInfo(popup, position, TRUE, &item);
}

} // namespace

bool CMenu::LoadMenu(UINT resourceId)
{
    const char* name = MAKEINTRESOURCE(resourceId);
    m_menu.Reset(::LoadMenu(AfxFindResourceHandle(name, RT_MENU), name));
    return static_cast<bool>(m_menu);
}

bool CMenu::CreatePopupMenu()
{
    m_menu.Reset(::CreatePopupMenu());
    return static_cast<bool>(m_menu);
}

CString CMenu::GetMenuString(int position) const
{
    return GetMenuItemText(*this, position);
}

bool CMenu::AppendMenu(UINT flags, UINT_PTR id, const char* text)
{
    return ::AppendMenu(*this, flags, id, text);
}

CString GetMenuItemText(HMENU menu, int position)
{
    std::string text(GetMenuString(menu, position, nullptr, 0, MF_BYPOSITION), '\0');
    text.resize(GetMenuString(menu, position, text.data(), static_cast<int>(text.size()) + 1, MF_BYPOSITION));
    return CString(std::move(text));
}

void UpdateMenuCommands(HMENU popup, CCmdTarget& target)
{
    for (int position = 0; position < GetMenuItemCount(popup); ++position) {
        // A sub-menu answers -1 here; it and the system's own items (SC_..., the MDI window list) are left alone.
        const UINT id = GetMenuItemID(popup, position);
        if (id != ID_SEPARATOR && id < SC_SIZE)
            ApplyState(popup, position, target.GetCommandState(id));
    }
}

void TrackContextMenu(HMENU popup, CPoint point, HWND owner)
{
    // The menu key gives no position.
    if (point.x == -1 && point.y == -1) {
        const CRect focus = WindowRef(GetFocus() ? GetFocus() : owner).GetWindowRect();
        point = CPoint((focus.left + focus.right) / 2, (focus.top + focus.bottom) / 2);
    }
    TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, 0, owner, nullptr);
}
