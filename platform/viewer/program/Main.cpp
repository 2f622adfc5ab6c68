/*
 * Passes the first command-line argument, or an empty string, to RunViewer.
 */
#include "ViewerProgram.h"
#include "framework/Win32.h"

#include <cstdlib>

int WINAPI WinMain(HINSTANCE, HINSTANCE, char*, int showCommand)
{
    return RunViewer(__argc > 1 ? __argv[1] : "", showCommand);
}
