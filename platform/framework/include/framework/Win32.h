#pragma once

// The one place that includes the system's headers, so that every file sees them with the same options.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef STRICT
#define STRICT
#endif

#include <windows.h>

#include <commctrl.h>
