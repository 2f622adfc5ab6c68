#include "Fence.h"

#include <algorithm>
#include <shellapi.h>
#include <stdexcept>
#include <winternl.h>

namespace {

constexpr std::wstring_view kOpenPaths[] = {
    LR"(\??\D:)", LR"(\??\E:)", LR"(\??\C:\TESTS\)", LR"(\??\C:\users\)", LR"(\??\Y:\bin\QUIKVIEW.EXE)",
    // Wine's own services, and the shell that turns a crash's addresses into lines.
    LR"(\??\MountPointManager)", LR"(\??\pipe\)", LR"(\??\unix\bin\bash)"};

// Every file function of Wine turns its path into the kernel's form with one of these two.
using ConvertPath = BOOLEAN WINAPI(const wchar_t*, UNICODE_STRING*, wchar_t**, void*);
using ConvertPathWithStatus = NTSTATUS WINAPI(const wchar_t*, UNICODE_STRING*, wchar_t**, void*);
const auto convertPath = ExportOf<ConvertPath>("ntdll", "RtlDosPathNameToNtPathName_U");
const auto convertPathWithStatus = ExportOf<ConvertPathWithStatus>("ntdll", "RtlDosPathNameToNtPathName_U_WithStatus");
const auto freeString = ExportOf<void WINAPI(UNICODE_STRING*)>("ntdll", "RtlFreeUnicodeString");

NTSTATUS WINAPI ConvertOpenPathWithStatus(const wchar_t* path, UNICODE_STRING* result, wchar_t** name, void* directory)
{
    constexpr auto kPathNotFound = static_cast<NTSTATUS>(0xC000003A);
    const NTSTATUS status = convertPathWithStatus(path, result, name, directory);
    const auto holds = [&](std::wstring_view open) { return _wcsnicmp(result->Buffer, open.data(), open.size()) == 0; };
    if (!NT_SUCCESS(status) || std::ranges::any_of(kOpenPaths, holds))
        return status;
    freeString(result);
    return kPathNotFound;
}

BOOLEAN WINAPI ConvertOpenPath(const wchar_t* path, UNICODE_STRING* result, wchar_t** name, void* directory)
{
    return NT_SUCCESS(ConvertOpenPathWithStatus(path, result, name, directory));
}

HINSTANCE WINAPI PretendToExecute(HWND, const char*, const char*, const char*, const char*, int)
{
    return GetModuleHandle(nullptr); // any large value means success
}

} // namespace

Fence::Fence()
{
    m_redirections.emplace_back("kernelbase", convertPath, ConvertOpenPath);
    m_redirections.emplace_back("kernelbase", convertPathWithStatus, ConvertOpenPathWithStatus);
    const auto execute = ExportOf<decltype(PretendToExecute)>("shell32", "ShellExecuteA");
    for (const char* library : {"YK_FRAME", "YK_PANEL"})
        m_redirections.emplace_back(library, execute, PretendToExecute);
    if (GetFileAttributes("C:\\windows") != INVALID_FILE_ATTRIBUTES)
        throw std::runtime_error("The fence does not hold under this version of Wine");
}
