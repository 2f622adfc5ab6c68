#include "SchedApp.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, char* commandLine, int showCommand)
{
    CSchedApp app;
    return app.Main(commandLine, showCommand);
}
