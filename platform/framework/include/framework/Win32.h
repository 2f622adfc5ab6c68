#pragma once

// The one way to include the platform's headers, so that every source sees them configured alike.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef STRICT
#define STRICT
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif

// The standard library may have chosen a default already.
#undef _WIN32_WINNT
#define _WIN32_WINNT 0x0601

#include <windows.h>

#include <commctrl.h>
