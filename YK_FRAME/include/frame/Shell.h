#pragma once

#include "frame/Api.h"
#include "framework/String.h"

enum class ShellOutcome { Opened, NoAssociation, Failed };

/// Has the shell open a program or a document. Null means no parameters, or no directory.
YK_FRAME_API ShellOutcome TryToOpenWithShell(const char* file, const char* parameters = nullptr,
                                             const char* directory = nullptr, int show = SW_SHOWNORMAL);
/// The same, for a caller to whom one failure is like another.
YK_FRAME_API bool OpenWithShell(const char* file, const char* parameters = nullptr, const char* directory = nullptr);

/// The full path of the system's command interpreter.
YK_FRAME_API CString CommandInterpreterPath();
