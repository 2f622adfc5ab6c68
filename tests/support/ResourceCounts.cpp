#include "support/ResourceCounts.h"

#include "support/Window.h"

#include <winternl.h>

namespace {

/// Wine loses a handle whenever it starts a Linux program or shows a file dialog.
bool IsLostByWine(HANDLE handle)
{
    struct {
        UNICODE_STRING name;
        wchar_t room[MAX_PATH];
    } object{};
    NtQueryObject(handle, ObjectNameInformation, &object, sizeof object, nullptr);
    const std::wstring_view name(object.name.Buffer, object.name.Length / sizeof(wchar_t));
    return name.ends_with(L"\\bash") || name.ends_with(L"\\LastVisitedMRU");
}

/// Likewise the clipboard's window, whenever OLE is shut down.
bool IsLostByWine(Window window)
{
    return window.ClassName() == "CLIPBRDWNDCLASS";
}

} // namespace

ResourceCounts ResourceCounts::Take()
{
    // Wine takes the low word of a GDI or USER handle for the whole of it.
    constexpr UINT_PTR kMostHandles = 0x10000;
    constexpr UINT_PTR kMostKernelHandles = 0x4000;
    constexpr UINT_PTR kMostUserHandles = 0x4000;
    constexpr UINT_PTR kKernelHandleStep = 4;
    constexpr UINT_PTR kUserHandleStep = 2;

    ResourceCounts counts;
    for (UINT_PTR value = 1; value < kMostHandles; ++value)
        counts.gdiObjects += GetObjectType(reinterpret_cast<HGDIOBJ>(value)) != 0;
    for (UINT_PTR value = kKernelHandleStep; value < kMostKernelHandles; value += kKernelHandleStep) {
        DWORD flags = 0;
        const auto handle = reinterpret_cast<HANDLE>(value);
        counts.kernelHandles += GetHandleInformation(handle, &flags) && !IsLostByWine(handle);
    }
    for (UINT_PTR value = kUserHandleStep; value < kMostUserHandles; value += kUserHandleStep) {
        DWORD process = 0;
        const Window window = reinterpret_cast<HWND>(value);
        GetWindowThreadProcessId(window, &process);
        counts.windows += process == GetCurrentProcessId() && !IsLostByWine(window);
        counts.menus += IsMenu(reinterpret_cast<HMENU>(value)) != FALSE;
    }
    return counts;
}
