#pragma once

#include "framework/String.h"

#include <vector>

/// The system's screen-saver settings, as the Screen page shows them.
struct ScreenSaverSettings {
    static ScreenSaverSettings Read();
    /// Writes what differs from `before`, and only that: the time-out has lost its seconds. False if anything failed.
    bool WriteChanges(const ScreenSaverSettings& before) const;

    bool active = false;
    CString minutes;
    /// One of `ListScreenSavers`, or empty.
    CString name;
};

/// The names, without the extension, of the screen savers in the system directory.
std::vector<CString> ListScreenSavers();
CString ScreenSaverPath(const CString& name);
