/*
 * Opens an item's property sheet by running the "properties" verb of its shell context menu, which
 * is filled but never displayed.
 */
#include "host/ShellProperties.h"

#include "framework/DragDrop.h"
#include "framework/Menu.h"

#include <shlobj.h>

namespace {

constexpr UINT kFirstCommand = 1;
constexpr UINT kLastCommand = 0x7FFF;

UniqueInterface<IContextMenu> ContextMenuOf(HWND owner, const CString& path)
{
    // `child` points into the list that `item` owns, so it is not freed by itself and `item` must
    // outlive its use.
    UniqueHandle<PIDLIST_ABSOLUTE, ::CoTaskMemFree> item;
    UniqueInterface<IShellFolder> folder;
    PCUITEMID_CHILD child = nullptr;
    UniqueInterface<IContextMenu> menu;
    if (SUCCEEDED(SHParseDisplayName(ToWide(path).c_str(), nullptr, item.Put(), 0, nullptr)) &&
        SUCCEEDED(SHBindToParent(item.Get(), IID_PPV_ARGS(folder.Put()), &child)))
        folder.Get()->GetUIObjectOf(owner, 1, &child, IID_IContextMenu, nullptr, reinterpret_cast<void**>(menu.Put()));
    return menu;
}

} // namespace

// Through the item's context menu, since SHObjectProperties does nothing under Wine.
bool ShowShellProperties(HWND owner, const CString& path)
{
    // Declared first so that it is destroyed last, after `menu` has released its interface.
    const COleSession ole;
    const UniqueInterface<IContextMenu> menu = ContextMenuOf(owner, path);
    CMenu items;
    // The verb is given by name, so no command number has to be looked up in the filled menu.
    CMINVOKECOMMANDINFO command{
        .cbSize = sizeof command, .hwnd = owner, .lpVerb = "properties", .nShow = SW_SHOWNORMAL};
    return menu && items.CreatePopupMenu() &&
           SUCCEEDED(menu.Get()->QueryContextMenu(items, 0, kFirstCommand, kLastCommand, CMF_NORMAL)) &&
           SUCCEEDED(menu.Get()->InvokeCommand(&command));
}
