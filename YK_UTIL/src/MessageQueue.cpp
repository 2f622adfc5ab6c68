#include "util/MessageQueue.h"

#include "framework/Win32.h"

void CheckMessageQueue()
{
    MSG message;
    while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        TranslateMessage(&message);
        DispatchMessage(&message);
    }
}

bool CTimedMessagePump::IsDue() const
{
    return GetTickCount64() >= m_next;
}

void CTimedMessagePump::Pump()
{
    CheckMessageQueue();
    // Counted from the end, so that a slow paint does not leave the work no time between two pumps.
    m_next = GetTickCount64() + kIntervalMilliseconds;
}
