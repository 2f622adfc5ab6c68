#include "support/ResourceCounts.h"

#include "framework/Win32.h"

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
        counts.kernelHandles += GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags) != FALSE;
    }
    for (UINT_PTR value = kUserHandleStep; value < kMostUserHandles; value += kUserHandleStep) {
        DWORD process = 0;
        GetWindowThreadProcessId(reinterpret_cast<HWND>(value), &process);
        counts.windows += process == GetCurrentProcessId();
        counts.menus += IsMenu(reinterpret_cast<HMENU>(value)) != FALSE;
    }
    return counts;
}
