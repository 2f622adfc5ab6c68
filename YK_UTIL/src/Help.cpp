/*
 * Opens the help file on the topic of a dialog and shows the context help menu. ShowDialogHelp
 * joins the two lookups: GetHelpPath builds the path of the help file beside the program, and
 * MapIDToTopic turns the dialog's id into a topic through kHelpMap.
 */
#include "util/Help.h"

#include "framework/Menu.h"
#include "framework/WinApp.h"
#include "framework/Wnd.h"
#include "resources/DialogIds.h"
#include "resources/HelpTopics.h"
#include "resources/UtilIds.h"
#include "util/FileName.h"

#include <algorithm>
#include <cstring>

namespace {

struct DialogTopic {
    int dialogId;
    int topic;
};

// The search is linear, so the order is free, but for a repeated dialog id the first entry would
// win. Dialogs may share a topic, as the two user menu dialogs do.
constexpr DialogTopic kHelpMap[] = {
    {IDD_COPY, HID_COPY},
    {IDD_MOVE, HID_MOVE},
    {IDD_DELETE, HID_DELETE},
    {IDD_COMPARE_FILES, HID_COMPARE_FILES},
    {IDD_FIND_FILES, HID_FIND_FILES},
    {IDD_CHANGE_DRIVE, HID_CHANGE_DRIVE},
    {IDD_CLEANUP, HID_CLEANUP},
    {IDD_HEADER_FOOTER, HID_HEADER_FOOTER},
    {IDD_FILTER_LIST, HID_FILTER},
    {IDD_SPLIT, HID_SPLIT},
    {IDD_MERGE, HID_MERGE},
    {IDD_USER_MENU, HID_USER_MENU},
    {IDD_USER_MENU_ITEM, HID_USER_MENU},
    {IDD_FILE_TYPES, HID_FILE_TYPES},
    {IDD_ASSOCIATION, HID_ASSOCIATION},
    {IDD_SYNCHRONIZE, HID_SYNCHRONIZE},
    {IDD_PACK, HID_PACK},
    {IDD_EXTRACT, HID_EXTRACT},
    {IDD_ATTRIBUTES, HID_ATTRIBUTES},
    {IDD_CONFIG_COLORS, HID_CONFIG_COLORS},
    {IDD_CONFIG_GENERAL, HID_CONFIG_GENERAL},
    {IDD_CONFIG_MODE, HID_NONE},
    {IDD_CONFIG_SCREEN, HID_CONFIG_SCREEN},
    {IDD_FILTER, HID_FILTER},
    {IDD_FILTER_NAMES, HID_FILTER_NAMES},
    {IDD_FILTER_CONTAINS, HID_FILTER_CONTAINS},
    {IDD_FILTER_DATES, HID_FILTER_DATES},
    {IDD_VOLUME_LABEL, HID_VOLUME_LABEL},
    {IDD_MAKE_DIRECTORY, HID_MAKE_DIRECTORY},
};

} // namespace

int MapIDToTopic(int dialogId)
{
    const DialogTopic* found = std::ranges::find(kHelpMap, dialogId, &DialogTopic::dialogId);
    // A dialog without an entry gets HID_NONE, the same answer as one mapped to it explicitly.
    return found == std::end(kHelpMap) ? HID_NONE : found->topic;
}

const char* GetHelpPath(char* buffer)
{
    // WinHelp takes what follows the > as the name of the window to use. The text is copied out
    // before the temporary CFileName dies; `buffer` needs room for MAX_PATH bytes.
    return std::strcpy(buffer, CFileName::BesideProgram("yk.hlp>Task"));
}

void ShowDialogHelp(UINT dialogId)
{
    char path[MAX_PATH];
    AfxGetApp()->WinHelp(GetHelpPath(path), HELP_CONTEXT, MapIDToTopic(dialogId));
}

void TrackContextHelpMenu(CPoint point, CWnd* window)
{
    CMenu menu;
    if (menu.LoadMenu(IDR_CONTEXT_HELP))
        TrackContextMenu(menu.GetSubMenu(0), point, *window);
}
