#pragma once

#include "framework/ToolBar.h"

/// The main window's toolbar. The drive combo box takes its first place.
class CYKToolBar : public CToolBar {};
