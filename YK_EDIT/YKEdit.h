#pragma once

#include "EditApi.h"

/// Registers the library's kinds of pane with the host.
YK_EDIT_API void InitYKEdit();
