#pragma once

#include "PanelApi.h"

/// Registers the library's pane kinds with the host program, which calls it once: after loading the settings and
/// before creating the main window.
YK_PANEL_API void InitYKPanel();
