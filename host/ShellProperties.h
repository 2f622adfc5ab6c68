#pragma once

#include "framework/String.h"

/// Shows the shell's property sheet of a file, a directory or a drive; false when the shell has none for it.
bool ShowShellProperties(HWND owner, const CString& path);
