#pragma once

/// Shows a file in a window of its own until the user closes that, and answers the program's exit code.
int RunViewer(const char* file, int showCommand);
