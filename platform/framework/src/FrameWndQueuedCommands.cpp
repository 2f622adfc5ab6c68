// Commands that come through the queue to a frame that a modal dialog has disabled.

#include "framework/FrameWnd.h"
#include "framework/Handle.h"

#include <utility>

namespace {

/// Per thread: the hook and the number of frames that it serves.
struct QueueFilter {
    UniqueHook hook;
    int frames = 0;
};

thread_local QueueFilter queueFilter;

bool IsCommand(const MSG& message)
{
    return message.message == WM_COMMAND || message.message == WM_SYSCOMMAND;
}

} // namespace

/// A message hook rather than a check in our own loops: message boxes, menus and dialogs of the system pump the queue
/// themselves, and they dispatch what they find straight to the window procedure.
LRESULT CALLBACK CFrameWnd::FilterRetrievedMessage(int code, WPARAM removal, LPARAM lParam)
{
    auto& message = *reinterpret_cast<MSG*>(lParam);
    if (code == HC_ACTION && removal == PM_REMOVE && message.hwnd && IsCommand(message)) {
        const HWND root = GetAncestor(message.hwnd, GA_ROOT);
        auto* frame = FromHandle<CFrameWnd>(root);
        if (frame && frame->m_refusesQueuedCommands && !frame->IsWindowEnabled()) {
            if (message.message == WM_COMMAND)
                frame->OnRefusedCommand(message.hwnd, LOWORD(message.wParam));
            // The loop that took it out of the queue still gets a message, one that does nothing.
            message.message = WM_NULL;
        }
    }
    return CallNextHookEx(nullptr, code, removal, lParam);
}

void CFrameWnd::RefuseQueuedCommandsWhileDisabled()
{
    if (std::exchange(m_refusesQueuedCommands, true))
        return;
    if (queueFilter.frames++ == 0)
        queueFilter.hook.Reset(SetWindowsHookEx(WH_GETMESSAGE, FilterRetrievedMessage, nullptr, GetCurrentThreadId()));
}

CFrameWnd::~CFrameWnd()
{
    if (m_refusesQueuedCommands && --queueFilter.frames == 0)
        queueFilter.hook.Reset();
}

void CFrameWnd::OnRefusedCommand(HWND, UINT) {}
