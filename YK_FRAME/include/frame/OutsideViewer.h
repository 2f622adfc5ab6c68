#pragma once

#include "frame/Api.h"
#include "framework/String.h"
#include "viewer/ViewerInterface.h"

#include <optional>

/// A document viewer that is installed: what the View command starts and the quick view loads.
struct OutsideViewer {
    ViewerNames names;
    /// Full paths.
    CString program;
    CString library;
};

/// Quick View Plus if it is registered, else whatever is registered as the system's Quick View.
YK_FRAME_API std::optional<OutsideViewer> FindQuickViewer();

/// The viewer that comes with the file manager, beside the running program.
YK_FRAME_API OutsideViewer GetOwnViewer();

/// Registers our own viewer for this user, if there is none or if ours is registered where it no longer is.
YK_FRAME_API void RegisterOwnViewer();
