/*
 * Opens files and starts programs through the Windows shell. TryToOpenWithShell tells a missing
 * association from other failures, OpenWithShell reduces that to yes or no, and StartWithShell
 * gives the caller the process handle.
 */
#include "frame/Shell.h"

#include "framework/Path.h"
#include "framework/WinApp.h"

#include <shellapi.h>

namespace {

// The shell answers more than 32 for success; SE_ERR_NOASSOC, which is 31, is among the errors.
constexpr INT_PTR kHighestShellError = 32;

} // namespace

ShellOutcome TryToOpenWithShell(const char* file, const char* parameters, const char* directory, int show)
{
    const auto result =
        reinterpret_cast<INT_PTR>(ShellExecute(AfxGetDialogOwner(), "open", file, parameters, directory, show));
    if (result > kHighestShellError)
        return ShellOutcome::Opened;
    return result == SE_ERR_NOASSOC ? ShellOutcome::NoAssociation : ShellOutcome::Failed;
}

bool OpenWithShell(const char* file, const char* parameters, const char* directory)
{
    return TryToOpenWithShell(file, parameters, directory) == ShellOutcome::Opened;
}

std::optional<UniqueKernelObject> StartWithShell(const char* file, const char* directory)
{
    // SEE_MASK_NOCLOSEPROCESS asks for the process handle, which the result then owns.
    // SEE_MASK_FLAG_NO_UI suppresses the shell's error message, so telling the user is up to the
    // caller.
    SHELLEXECUTEINFO start{.cbSize = sizeof start,
                           .fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI,
                           .hwnd = AfxGetDialogOwner(),
                           .lpVerb = "open",
                           .lpFile = file,
                           .lpDirectory = directory,
                           .nShow = SW_SHOWNORMAL};
    if (!ShellExecuteEx(&start) || reinterpret_cast<INT_PTR>(start.hInstApp) <= kHighestShellError)
        return std::nullopt;
    // The handle may be null even on success, when the shell hands the file to a process that is
    // already running.
    return UniqueKernelObject(start.hProcess);
}

CString CommandInterpreterPath()
{
    // Never a bare name, for which the shell would look in the directory being browsed first.
    char path[MAX_PATH] = {};
    // If the buffer is too small, the answer is the size needed, which the length test rejects. A
    // variable that is not set leaves the path empty, so no backslash is found.
    const DWORD length = GetEnvironmentVariable("COMSPEC", path, sizeof path);
    if (length < sizeof path && CString(path).Find('\\') != CString::kNotFound)
        return path;
    return SystemFolder() + "\\cmd.exe";
}
