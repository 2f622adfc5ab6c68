#pragma once

#include "framework/WindowRef.h"

#include <utility>

/// Keeps a window disabled, unless it was so already, until `Restore` or the end of the scope.
class DisabledScope {
public:
    explicit DisabledScope(HWND window) : m_window(IsWindowEnabled(window) ? window : nullptr)
    {
        m_window.EnableWindow(false);
    }
    ~DisabledScope() { Restore(); }
    DisabledScope(const DisabledScope&) = delete;
    DisabledScope& operator=(const DisabledScope&) = delete;

    void Restore() { std::exchange(m_window, nullptr).EnableWindow(true); }

private:
    WindowRef m_window;
};

/// When a dialog of this thread was last enabled, as it is when a box that it showed has closed.
thread_local ULONGLONG lastEnabled = 0;

/// Under Wine the window manager hands the focus back from a closed box a moment later. If the dialog that it is meant
/// for has closed too by then, no window gets it and the keyboard is dead.
void AwaitReturningFocus()
{
    constexpr ULONGLONG kPatienceMilliseconds = 100;
    constexpr DWORD kStepMilliseconds = 10;
    while (GetTickCount64() < lastEnabled + kPatienceMilliseconds) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kStepMilliseconds, QS_ALLINPUT);
        MSG message;
        PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE);
    }
}

void NoteEnabled(CDialog&, bool enabled)
{
    if (enabled)
        lastEnabled = GetTickCount64();
}
