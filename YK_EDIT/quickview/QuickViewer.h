#pragma once

#include "viewer/ViewerInterface.h"

/// Looks the outside viewer up and loads its library. Never call this while a library is being attached.
void LoadQuickViewer();

/// The viewer whose library is loaded; null when there is none.
const ViewerNames* GetQuickViewer();
