#include "frame/Shell.h"

#include "framework/WinApp.h"

#include <shellapi.h>

namespace {

constexpr INT_PTR kHighestShellError = 32;

} // namespace

bool OpenWithShell(const char* file, const char* parameters, const char* directory)
{
    const HINSTANCE result = ShellExecute(AfxGetDialogOwner(), "open", file, parameters, directory, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(result) > kHighestShellError;
}

CString CommandInterpreterPath()
{
    // Never a bare name, for which the shell would look in the directory being browsed first.
    char path[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariable("COMSPEC", path, sizeof path);
    if (length < sizeof path && CString(path).Find('\\') != CString::kNotFound)
        return path;
    GetSystemDirectory(path, sizeof path);
    return CString(path) + "\\cmd.exe";
}

CString CurrentDirectory()
{
    const DWORD size = GetCurrentDirectory(0, nullptr);
    CString directory;
    GetCurrentDirectory(size, directory.GetBuffer(size));
    directory.ReleaseBuffer();
    return directory;
}
