#pragma once

#include "support/Window.h"

#include "framework/Handle.h"

/// One of our programs, started in the test's folder with the test's profile, and driven from outside. It is ended
/// with this object; if it has crashed by then, the test fails.
class Program {
public:
    /// `name` is a full path, or a file beside the test program, whose CMakeLists.txt lists it under NEEDS.
    explicit Program(std::string_view name, std::string_view arguments = "");
    ~Program();

    /// Waits for the program's visible, unowned window and for the end of its start-up.
    Window MainWindow() const;
    /// Its top-level windows, hidden ones included.
    std::vector<Window> Windows() const;
    DWORD Id() const { return m_id; }
    bool IsRunning() const;

    /// Answers the exit code; throws if the program does not end.
    DWORD WaitForExit() const;
    /// Closes the main window and waits for the exit.
    DWORD Quit() const;
    /// Ends the program at once, as kill -9 would, and waits until it is gone.
    void Kill() const;

private:
    DWORD ExitCode() const;

    UniqueKernelObject m_process;
    DWORD m_id = 0;
};
