/*
 * Runs the application object, whose `Main` result becomes the exit code.
 */
#include "host/FileManagerApp.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, char* commandLine, int showCommand)
{
    CFileManagerApp app;
    return app.Main(commandLine, showCommand);
}
