#pragma once

#include "obj/UnknownObject.h"

#include <utility>

/// An opened object, which must outlive this. A writer calls Close and heeds its answer; otherwise it is abandoned.
class COpenObject {
public:
    COpenObject(CUnknownObject& object, OpenMode mode) : m_object(object), m_handle(object.Open(mode)) {}
    COpenObject(const COpenObject&) = delete;
    COpenObject& operator=(const COpenObject&) = delete;
    ~COpenObject() { Abandon(); }

    explicit operator bool() const { return m_handle != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return m_handle; }
    CUnknownObject& Object() const { return m_object; }

    /// The number of bytes read, which is 0 at the end; no number when the read failed.
    [[nodiscard]] std::optional<DWORD> Read(void* data, DWORD count) { return m_object.Read(m_handle, data, count); }
    /// Whether all the bytes were written.
    [[nodiscard]] bool Write(const void* data, DWORD count) { return m_object.Write(m_handle, data, count) == count; }
    bool SetModifiedTime(const FILETIME& time) { return m_object.SetModifiedTime(m_handle, time); }

    [[nodiscard]] bool Close() { return *this && m_object.Close(std::exchange(m_handle, INVALID_HANDLE_VALUE)); }

    /// Closes without storing, and keeps the last error, which tells why the work was given up.
    void Abandon()
    {
        if (!*this)
            return;
        const DWORD error = GetLastError();
        m_object.Abandon(std::exchange(m_handle, INVALID_HANDLE_VALUE));
        SetLastError(error);
    }

private:
    CUnknownObject& m_object;
    HANDLE m_handle;
};
