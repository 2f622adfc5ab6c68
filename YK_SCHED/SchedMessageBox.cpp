#include "SchedMessageBox.h"

#include "framework/Gdi.h"
#include "framework/ScopedValue.h"

#include <algorithm>
#include <mutex>

namespace {

constexpr ULONGLONG kSpacingMilliseconds = 1000;
constexpr UINT kDismissCheckMilliseconds = 100;

thread_local const CEvent* t_dismiss = nullptr;
thread_local HHOOK t_captionHook = nullptr;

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

/// The width that the box's title bar needs for its caption, its close button and its frame.
int GetCaptionWidth(HWND box)
{
    NONCLIENTMETRICS metrics{.cbSize = sizeof metrics};
    if (!SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return 0;
    const CFont font(metrics.lfCaptionFont);
    const CClientDC dc(nullptr);
    const auto selection = dc.Select(font);
    char caption[MAX_PATH] = "";
    GetWindowTextA(box, caption, MAX_PATH);
    const int frame = GetSystemMetrics(SM_CXDLGFRAME) + GetSystemMetrics(SM_CXEDGE);
    return dc.GetTextExtent(caption).cx + metrics.iCaptionWidth + dc.GetTextExtent("  ").cx + 2 * frame;
}

/// The system sizes a box by its text alone, and would cut a caption that is longer: such a box is made wider, with
/// its contents moved to its middle.
LRESULT CALLBACK FitCaption(int code, WPARAM wParam, LPARAM lParam)
{
    const HHOOK hook = t_captionHook;
    // The box has its size once it has answered WM_INITDIALOG.
    if (const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
        code == HC_ACTION && call->message == WM_INITDIALOG) {
        UnhookWindowsHookEx(std::exchange(t_captionHook, nullptr));
        const HWND box = call->hwnd;
        RECT bounds{};
        GetWindowRect(box, &bounds);
        if (const int missing = GetCaptionWidth(box) - (bounds.right - bounds.left); missing > 0) {
            for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
                RECT place{};
                GetWindowRect(child, &place);
                MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&place), 2);
                SetWindowPos(child, nullptr, place.left + missing / 2, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            }
            SetWindowPos(box, nullptr, bounds.left - missing / 2, bounds.top, bounds.right - bounds.left + missing,
                         bounds.bottom - bounds.top, SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

int Show(const CString& text, UINT flags, UINT captionId)
{
    t_captionHook = SetWindowsHookEx(WH_CALLWNDPROCRET, FitCaption, nullptr, GetCurrentThreadId());
    // Only an owner is sure to get the keyboard back. When the thread has no active window, task-modality keeps
    // commands from the others.
    const int answer = MessageBoxA(GetActiveWindow(), text, LoadText(captionId), flags | MB_TOPMOST | MB_TASKMODAL);
    if (t_captionHook)
        UnhookWindowsHookEx(std::exchange(t_captionHook, nullptr));
    return answer;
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
