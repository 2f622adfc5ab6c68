// The program that the tests schedule: sched_child [EXIT_CODE [EVENT]]
// It appends its arguments to "started.txt" in its current folder, waits for the named event if that exists, and ends.

#include <windows.h>

#include <cstdio>
#include <cstdlib>

int WINAPI WinMain(HINSTANCE, HINSTANCE, char* arguments, int)
{
    const HANDLE event = __argc > 2 ? OpenEventA(SYNCHRONIZE, FALSE, __argv[2]) : nullptr;
    if (std::FILE* log = std::fopen("started.txt", "ab")) {
        std::fprintf(log, "[%s]", arguments);
        std::fclose(log);
    }
    if (event)
        WaitForSingleObject(event, INFINITE);
    return __argc > 1 ? std::atoi(__argv[1]) : 0;
}
