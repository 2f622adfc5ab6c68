#pragma once

#include "framework/Handle.h"

/// An unnamed system event. False when the system refused it.
class CEvent {
public:
    enum class Reset { Automatic, Manual };

    explicit CEvent(Reset reset) : m_handle(CreateEventA(nullptr, reset == Reset::Manual, FALSE, nullptr)) {}

    explicit operator bool() const { return static_cast<bool>(m_handle); }
    HANDLE Get() const { return m_handle.Get(); }
    void Set() const { SetEvent(Get()); }
    void Clear() const { ResetEvent(Get()); }
    /// Answers whether the event was set in time.
    bool Wait(DWORD milliseconds = INFINITE) const { return WaitForSingleObject(Get(), milliseconds) == WAIT_OBJECT_0; }
    bool IsSet() const { return Wait(0); }

private:
    UniqueKernelObject m_handle;
};
