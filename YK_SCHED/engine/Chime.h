#pragma once

#include "engine/SchedEnvironment.h"
#include "model/SchedSettings.h"

/// Until `stop` is set: asks for the chime just before each full hour, and for a new tray icon when that may change.
void ChimeThreadProc(CSchedEnvironment& environment, const CSchedSettings& settings, const CEvent& stop);
