/*
 * Builds a pop-up menu in two steps: the counts of marked objects choose the commands and their
 * order, then a menu resource supplies the texts. The resource is only looked up by command, so
 * its own order and any further items have no effect on the result.
 */
#include "listing/PanelContextMenu.h"

#include "framework/StandardIds.h"
#include "resources/Commands.h"
#include "resources/MenuIds.h"

#include <vector>

namespace {

std::vector<UINT> CommandsFor(const ObjectCounts& marked)
{
    // One marked file gets every group, with rename, view, edit and properties. One directory goes
    // without view and edit, and three files keep only copy, move, delete, pack and extract.
    const bool oneObject = marked.files + marked.directories == 1;
    std::vector<UINT> commands = {ID_FILES_COPY, ID_FILES_MOVE, ID_FILES_DELETE};
    if (oneObject)
        commands.push_back(ID_FILES_RENAME);
    commands.push_back(ID_SEPARATOR);
    if (oneObject && marked.files == 1)
        commands.insert(commands.end(), {ID_FILES_VIEW, ID_FILES_EDIT, ID_SEPARATOR});
    commands.insert(commands.end(), {ID_FILES_PACK, ID_FILES_EXTRACT});
    if (oneObject)
        commands.insert(commands.end(), {ID_SEPARATOR, ID_FILES_PROPERTIES});
    return commands;
}

/// The text of an item without the name of its key.
CString LabelOf(HMENU menu, UINT command)
{
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        if (GetMenuItemID(menu, position) != command)
            continue;
        const CString text = GetMenuItemText(menu, position);
        // "Copy\tF5" becomes "Copy"; a text without a tab stays whole.
        const int tab = text.ReverseFind('\t');
        return tab == CString::kNotFound ? text : text.Left(tab);
    }
    return {};
}

} // namespace

CMenu BuildPanelContextMenu(const ObjectCounts& marked)
{
    CMenu labels;
    labels.LoadMenu(IDR_PANEL_CONTEXT_MENU);
    CMenu menu;
    menu.CreatePopupMenu();
    for (const UINT command : CommandsFor(marked)) {
        if (command == ID_SEPARATOR)
            menu.AppendMenu(MF_SEPARATOR);
        else
            menu.AppendMenu(MF_STRING, command, LabelOf(labels.GetSubMenu(0), command));
    }
    return menu;
}
