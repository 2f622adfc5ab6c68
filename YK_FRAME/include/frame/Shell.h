#pragma once

#include "frame/Api.h"
#include "framework/Handle.h"
#include "framework/String.h"

#include <optional>

enum class ShellOutcome { Opened, NoAssociation, Failed };

/// Has the shell open a program or a document. Null means no parameters, or no directory.
YK_FRAME_API ShellOutcome TryToOpenWithShell(const char* file, const char* parameters = nullptr,
                                             const char* directory = nullptr, int show = SW_SHOWNORMAL);
/// The same, for a caller to whom one failure is like another.
YK_FRAME_API bool OpenWithShell(const char* file, const char* parameters = nullptr, const char* directory = nullptr);

/// The same, shown normally and without parameters, for a caller that waits for the end: the process that opens the
/// file, or an empty handle when the shell does not tell which that is; nothing when the shell cannot open it.
YK_FRAME_API std::optional<UniqueKernelObject> StartWithShell(const char* file, const char* directory);

/// The full path of the system's command interpreter.
YK_FRAME_API CString CommandInterpreterPath();
