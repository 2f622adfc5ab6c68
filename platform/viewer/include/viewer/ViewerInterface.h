#pragma once

#include "framework/Win32.h"

#include <cstdint>

// How a program talks to a document viewer: it loads the viewer's library, creates a window of the viewer's class and
// sends that the two messages below. The window has three children: the display and two scroll bars.

/// The names of a viewer's files and window classes.
struct ViewerNames {
    const char* library;
    const char* program;
    const char* windowClass;
    const char* displayClass;
};

/// The system's Quick View. Our own viewer takes its place, and so its names.
inline constexpr ViewerNames kQuickView{"MSVIEWUT.DLL", "QUIKVIEW.EXE", "SCCVIEWER04", "SCCDISPLAY04"};
inline constexpr ViewerNames kQuickViewPlus{"SCCVW.DLL", "QVP32.EXE", "SCCVIEWER", "SCCDISPLAY"};

/// Shows a file; lParam points to a ShowFileRequest.
constexpr UINT kViewerShowFile = 0x81C;
/// Lets go of the file that is shown.
constexpr UINT kViewerCloseFile = 0x7E9;

struct ShowFileRequest {
    static constexpr uint32_t kSize = 296;
    static constexpr uint32_t kByPath = 2;

    uint32_t size = kSize;
    uint32_t kind = kByPath;
    const char* path = nullptr;
    uint8_t reserved[kSize - sizeof size - sizeof kind - sizeof path] = {};
};
static_assert(sizeof(ShowFileRequest) == ShowFileRequest::kSize);
