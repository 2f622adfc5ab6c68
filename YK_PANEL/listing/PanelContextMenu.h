#pragma once

#include "PanelApi.h"
#include "framework/Menu.h"
#include "obj/PathNode.h"

/// The pop-up menu of the commands that suit so many marked files and directories.
YK_PANEL_API CMenu BuildPanelContextMenu(const ObjectCounts& marked);
