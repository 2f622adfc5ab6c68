/*
 * Starts a program as a child process and watches it through its process handle and its windows.
 * The constructor keeps the handle and the id; the id picks out the program's windows, the handle
 * tells whether it still runs and how it ended. The waiting methods poll these with WaitFor and
 * throw when the wait fails.
 */
#include "support/Program.h"

#include "framework/Path.h"
#include "support/Files.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

Program::Program(std::string_view name, std::string_view arguments)
{
    // A colon in second place marks a full path, as in "C:\a.exe".
    const std::string path = name.find(':') == 1 ? std::string(name) : ProgramPath(name);
    std::string commandLine = '"' + path + '"' + (arguments.empty() ? "" : " ") + std::string(arguments);
    STARTUPINFO startup{.cb = sizeof startup};
    PROCESS_INFORMATION process{};
    if (!CreateProcess(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, TestFolder().c_str(), &startup,
                       &process))
        throw std::runtime_error("Error " + std::to_string(GetLastError()) + ": cannot start " + commandLine);
    CloseHandle(process.hThread);
    m_process.Reset(process.hProcess);
    m_id = process.dwProcessId;
}

Program::~Program()
{
    constexpr DWORD kAborted = 3;
    // Must be read before the program is ended below. One that still runs yields STILL_ACTIVE
    // (259), which is no crash; an access violation yields 0xC0000005, which is.
    const DWORD code = ExitCode();
    if (code == kAborted || (code & ERROR_SEVERITY_ERROR) == ERROR_SEVERITY_ERROR)
        ADD_FAILURE() << "The program crashed with code " << std::hex << code;
    TerminateProcess(m_process.Get(), EXIT_FAILURE);
    WaitForSingleObject(m_process.Get(), INFINITE);
}

std::vector<Window> Program::Windows() const
{
    std::vector<Window> windows = TopLevelWindows();
    std::erase_if(windows, [&](Window window) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        return process != m_id;
    });
    return windows;
}

Window Program::MainWindow() const
{
    Window main;
    const auto look = [&] {
        for (const Window window : Windows()) {
            if (window.IsVisible() && !GetWindow(window, GW_OWNER) && (GetWindowLong(window, GWL_STYLE) & WS_SYSMENU))
                main = window;
        }
        // The end of the program also ends the wait, so that an early exit is reported at once.
        return main || !IsRunning();
    };
    if (!WaitFor(look) || !main)
        throw std::runtime_error(IsRunning() ? "The program shows no window" : "The program has ended");
    WaitForInputIdle(m_process.Get(), std::chrono::milliseconds(kWaitTimeout).count());
    return main;
}

bool Program::IsRunning() const
{
    return WaitForSingleObject(m_process.Get(), 0) == WAIT_TIMEOUT;
}

DWORD Program::ExitCode() const
{
    DWORD code = 0;
    GetExitCodeProcess(m_process.Get(), &code);
    return code;
}

DWORD Program::WaitForExit() const
{
    // Asks the handle, not the exit code, since a program may itself end with 259.
    if (!WaitFor([&] { return !IsRunning(); }))
        throw std::runtime_error("The program does not end. " + DescribeOpenWindows());
    return ExitCode();
}

DWORD Program::Quit() const
{
    MainWindow().Close();
    return WaitForExit();
}

void Program::Kill() const
{
    // Leaves exit code 1, which the destructor does not take for a crash.
    TerminateProcess(m_process.Get(), EXIT_FAILURE);
    WaitForSingleObject(m_process.Get(), INFINITE);
}
