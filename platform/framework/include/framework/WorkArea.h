#pragma once

#include "framework/Geometry.h"

/// The part of a screen that the task bar leaves to windows.
inline CRect WorkAreaOf(HMONITOR screen)
{
    MONITORINFO info{.cbSize = sizeof info};
    GetMonitorInfo(screen, &info);
    return info.rcWork;
}

/// The work area of the screen that a window is on, or nearest to.
inline CRect WorkAreaAround(HWND window)
{
    return WorkAreaOf(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
}
