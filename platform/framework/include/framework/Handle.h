#pragma once

#include "framework/Win32.h"

#include <utility>

/// How the system spells "no handle" for a kind of handle.
enum class NoHandle { Null, MinusOne };

/// The move-only owner of a system handle. Closing keeps the thread's last error, so an owner may go out of scope
/// between a failed call and the report of that failure.
template <class Handle, auto Close, NoHandle None = NoHandle::Null>
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) noexcept : m_handle(handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : m_handle(other.Release()) {}
    ~UniqueHandle() { Reset(); }

    UniqueHandle& operator=(UniqueHandle&& other) noexcept
    {
        Reset(other.Release());
        return *this;
    }

    Handle Get() const noexcept { return m_handle; }
    explicit operator bool() const noexcept { return m_handle != Empty() && m_handle != Handle{}; }

    /// Gives the handle up without closing it.
    Handle Release() noexcept { return std::exchange(m_handle, Empty()); }

    /// Closes the handle held and takes over another.
    void Reset(Handle handle = Empty()) noexcept
    {
        if (*this) {
            const DWORD error = ::GetLastError();
            Close(m_handle);
            ::SetLastError(error);
        }
        m_handle = handle;
    }

    /// Closes the handle held and answers the place where a system call may store a new one.
    Handle* Put() noexcept
    {
        Reset();
        return &m_handle;
    }

private:
    static Handle Empty() noexcept
    {
        if constexpr (None == NoHandle::MinusOne)
            return INVALID_HANDLE_VALUE;
        else
            return Handle{};
    }

    Handle m_handle = Empty();
};

using UniqueFile = UniqueHandle<HANDLE, ::CloseHandle, NoHandle::MinusOne>;
using UniqueKernelObject = UniqueHandle<HANDLE, ::CloseHandle>;
using UniqueFind = UniqueHandle<HANDLE, ::FindClose, NoHandle::MinusOne>;
using UniqueKey = UniqueHandle<HKEY, ::RegCloseKey>;
using UniqueModule = UniqueHandle<HMODULE, ::FreeLibrary>;
using UniqueGlobal = UniqueHandle<HGLOBAL, ::GlobalFree>;
using UniqueLocal = UniqueHandle<HLOCAL, ::LocalFree>;
using UniqueIcon = UniqueHandle<HICON, ::DestroyIcon>;
using UniqueMenu = UniqueHandle<HMENU, ::DestroyMenu>;
using UniqueWindow = UniqueHandle<HWND, ::DestroyWindow>;
using UniqueHook = UniqueHandle<HHOOK, ::UnhookWindowsHookEx>;
using UniqueImageList = UniqueHandle<HIMAGELIST, ::ImageList_Destroy>;
using UniqueDC = UniqueHandle<HDC, ::DeleteDC>;
using UniqueFont = UniqueHandle<HFONT, ::DeleteObject>;
