#pragma once

#include "PanelApi.h"
#include "framework/Bytes.h"
#include "framework/String.h"

#include <vector>

// The two forms in which a panel offers the files that are dragged out of it. Each is empty when it cannot be made.

/// The CF_HDROP form of full paths.
YK_PANEL_API Bytes BuildDropFileList(const std::vector<CString>& paths);
/// The shell's own form (CFSTR_SHELLIDLIST) of full paths that lie in one folder.
YK_PANEL_API Bytes BuildShellIdListArray(const std::vector<CString>& paths);
