#include "SchedMessageBox.h"

#include "framework/ScopedValue.h"

#include <algorithm>
#include <mutex>

namespace {

constexpr ULONGLONG kSpacingMilliseconds = 1000;
constexpr UINT kDismissCheckMilliseconds = 100;

thread_local const CEvent* t_dismiss = nullptr;

/// Books the next free moment for a box and answers how long it is until then.
DWORD BookOpening()
{
    static std::mutex mutex;
    static ULONGLONG nextFree = 0;
    const std::scoped_lock lock(mutex);
    const ULONGLONG now = GetTickCount64();
    const ULONGLONG opening = std::max(now, nextFree);
    nextFree = opening + kSpacingMilliseconds;
    return static_cast<DWORD>(opening - now);
}

int Show(const CString& text, UINT flags, UINT captionId)
{
    // Only an owner is sure to get the keyboard back. When the thread has no active window, task-modality keeps
    // commands from the others.
    return MessageBoxA(GetActiveWindow(), text, LoadText(captionId), flags | MB_TOPMOST | MB_TASKMODAL);
}

/// Runs inside the box's message loop, which WM_QUIT ends whatever buttons the box has.
void CALLBACK CheckDismissal(HWND, UINT, UINT_PTR, DWORD)
{
    if (t_dismiss && t_dismiss->IsSet())
        PostQuitMessage(0);
}

} // namespace

int SchedMessageBox(const CString& text, UINT flags, UINT captionId)
{
    Sleep(BookOpening());
    return Show(text, flags, captionId);
}

std::optional<int> SchedMessageBox(const CString& text, UINT flags, UINT captionId, const CEvent& dismiss)
{
    if (dismiss.Wait(BookOpening()))
        return std::nullopt;
    const ScopedValue watching(t_dismiss, &dismiss);
    const UINT_PTR timer = SetTimer(nullptr, 0, kDismissCheckMilliseconds, CheckDismissal);
    const int answer = Show(text, flags, captionId);
    KillTimer(nullptr, timer);
    return dismiss.IsSet() ? std::nullopt : std::optional(answer);
}
