#pragma once

#include "framework/String.h"

/// The command line that starts the scheduler in the tray, without its window.
constexpr char kHideSwitch[] = "/Hide";

/// Makes the scheduler start with the user's session, or not.
bool SetAutostart(bool on);
