#pragma once

#include "frame/Api.h"
#include "framework/String.h"

/// Has the shell open a program or a document; false when it cannot. Null means no parameters, or no directory.
YK_FRAME_API bool OpenWithShell(const char* file, const char* parameters = nullptr, const char* directory = nullptr);

/// The full path of the system's command interpreter.
YK_FRAME_API CString CommandInterpreterPath();

/// The process's current directory.
YK_FRAME_API CString CurrentDirectory();
