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
    // Task-modal, because a box without an owner would otherwise leave the calling thread's windows open to commands.
    return MessageBoxA(nullptr, text, LoadText(captionId), flags | MB_TOPMOST | MB_TASKMODAL);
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
    // A box without an owner does not know which window to give the keyboard back to.
    const HWND active = GetActiveWindow();
    const int answer = Show(text, flags, captionId);
    if (IsWindow(active))
        SetForegroundWindow(active);
    return answer;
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
