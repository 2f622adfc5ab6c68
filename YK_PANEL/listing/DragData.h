#pragma once

#include "PanelApi.h"
#include "framework/Bytes.h"
#include "framework/Geometry.h"
#include "framework/String.h"
#include "obj/OperationArray.h"

#include <vector>

/// Files that were dropped on a pane, and the directory into which they are to be copied.
struct DroppedFiles {
    COperationArray sources;
    CString destination;
};

/// Whether the mouse has strayed too far for a click.
bool IsDragDistance(CSize distance);
/// Drags full paths that lie in one folder, until the button is released.
void DragFiles(const std::vector<CString>& paths);
/// The nodes of those paths that exist.
COperationArray FindDroppedObjects(const std::vector<CString>& paths);

// The two forms in which a panel offers the files that are dragged out of it. Each is empty when it cannot be made.

/// The CF_HDROP form of full paths.
YK_PANEL_API Bytes BuildDropFileList(const std::vector<CString>& paths);
/// The shell's own form (CFSTR_SHELLIDLIST) of full paths that lie in one folder.
YK_PANEL_API Bytes BuildShellIdListArray(const std::vector<CString>& paths);
