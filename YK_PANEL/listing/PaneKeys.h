#pragma once

#include "framework/Win32.h"

class CYKView;

/// Gives the command line the focus and the character of a WM_CHAR.
void TypeOnCommandLine(MSG character);

/// Does what the list of any pane does with a keyboard message: it switches the labels of the function keys, opens
/// the menu bar, starts the search for a name, or types on the command line. False if the list still has to take it.
bool TakePaneKey(CYKView& view, const MSG& message);
