#pragma once

#include "framework/Geometry.h"
#include "util/Api.h"

class CWnd;

/// The help topic of a dialog template; 0 if it has none.
YK_UTIL_API int MapIDToTopic(int dialogId);

/// Writes the help file beside the program, with the name of its help window, into `buffer` (MAX_PATH bytes).
YK_UTIL_API const char* GetHelpPath(char* buffer);

/// Has the application show the help topic of a dialog template.
YK_UTIL_API void ShowDialogHelp(UINT dialogId);

/// Shows the context-help menu at a screen point. Its item gives `window` the command of the Help button.
YK_UTIL_API void TrackContextHelpMenu(CPoint point, CWnd* window);
