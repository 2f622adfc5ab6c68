#pragma once

#include "frame/PaneInfo.h"
#include "framework/Win32.h"

#include <algorithm>
#include <span>

/// An item that the Left and the Right menu both have, and what it means for the top cell of their column.
struct ColumnCommand {
    UINT left;
    UINT right;
    UINT meaning;
};

/// These put a kind of pane there.
constexpr ColumnCommand kColumnKinds[] = {
    {ID_LEFT_FULL, ID_RIGHT_FULL, ID_PANEL_FILEPANEL}, {ID_LEFT_BRIEF, ID_RIGHT_BRIEF, ID_PANEL_BRIEFPANEL},
    {ID_LEFT_INFO, ID_RIGHT_INFO, ID_PANEL_INFO},      {ID_LEFT_DIRINFO, ID_RIGHT_DIRINFO, ID_PANEL_DIRINFO},
    {ID_LEFT_TREE, ID_RIGHT_TREE, ID_PANEL_TREE},      {ID_LEFT_RESULTS, ID_RIGHT_RESULTS, ID_PANEL_RESULTS},
};

/// These pass a command on to its pane.
constexpr ColumnCommand kColumnCommands[] = {
    {ID_LEFT_REREAD, ID_RIGHT_REREAD, ID_PANEL_REREAD},
    {ID_LEFT_SORT_NAME, ID_RIGHT_SORT_NAME, ID_PANEL_SORT_NAME},
    {ID_LEFT_SORT_EXTENSION, ID_RIGHT_SORT_EXTENSION, ID_PANEL_SORT_EXTENSION},
    {ID_LEFT_SORT_TIME, ID_RIGHT_SORT_TIME, ID_PANEL_SORT_TIME},
    {ID_LEFT_SORT_SIZE, ID_RIGHT_SORT_SIZE, ID_PANEL_SORT_SIZE},
    {ID_LEFT_UNSORTED, ID_RIGHT_UNSORTED, ID_PANEL_UNSORTED},
    {ID_LEFT_FILTER, ID_RIGHT_FILTER, ID_PANEL_FILTER},
    {ID_LEFT_REMOTE, ID_RIGHT_REMOTE, ID_PANEL_REMOTE},
};

struct ColumnRequest {
    int column;
    UINT meaning;
};

/// `command` must be in the table.
inline ColumnRequest LookUp(std::span<const ColumnCommand> table, UINT command)
{
    if (const auto row = std::ranges::find(table, command, &ColumnCommand::left); row != table.end())
        return {kLeftColumn, row->meaning};
    return {kRightColumn, std::ranges::find(table, command, &ColumnCommand::right)->meaning};
}
