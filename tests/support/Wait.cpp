#include "support/Wait.h"

#include "framework/WinApp.h"

namespace {

const DWORD kMainThread = GetCurrentThreadId();

/// The application's hooks are for its own thread only.
CWinApp* AppOfThisThread()
{
    return GetCurrentThreadId() == kMainThread ? AfxGetApp() : nullptr;
}

/// False when the queue was empty, or asks all loops to end.
bool PumpOneMessage()
{
    MSG message;
    if (!PeekMessage(&message, nullptr, 0, 0, PM_REMOVE))
        return false;
    if (message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam));
        return false;
    }
    if (CWinApp* app = AppOfThisThread(); !app || !app->PreTranslateMessage(message)) {
        TranslateMessage(&message);
        DispatchMessage(&message);
    }
    return true;
}

} // namespace

void PumpMessages()
{
    // On a busy machine a fast timer could keep the queue from ever running empty.
    constexpr int kMostMessages = 10'000;
    for (int count = 0; count < kMostMessages && PumpOneMessage(); ++count) {
    }
    if (CWinApp* app = AppOfThisThread())
        app->OnIdle();
}

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    constexpr DWORD kPollMilliseconds = 5;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        PumpMessages();
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMilliseconds, QS_ALLINPUT);
    }
}
