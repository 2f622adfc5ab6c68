#pragma once

#include "support/Window.h"

/// Writes build/<target>-checked/screenshots/<name>.png, for a person to look at: the window with its frame, or else
/// the whole screen. Answers the file's Linux path.
std::string Screenshot(std::string_view name, Window window = {});

/// The colour on the screen at a point of the window's client area, once the window has painted itself.
COLORREF ColorAt(Window window, POINT point);
/// The same for a whole area, row by row from the top.
std::vector<COLORREF> ColorsIn(Window window, RECT area);
