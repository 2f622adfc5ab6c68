/*
 * Runs a function on a thread of its own and lets the owner wait for its end. AfxBeginThread hands
 * the work over on the heap, and ThreadEntry frees it. Waiting still delivers sent messages, so a
 * worker that sends one to a window of the waiting thread does not lock both up.
 */
#include "framework/WinThread.h"

#include "framework/WinApp.h"

#include <process.h>

namespace {

using Work = std::function<void()>;

unsigned __stdcall ThreadEntry(void* context)
{
    const std::unique_ptr<Work> work(static_cast<Work*>(context));
    try {
        (*work)();
    } catch (...) {
        // An exception that left the thread's entry function would end the whole process.
        AfxReportCurrentException();
    }
    return 0;
}

} // namespace

CWinThread::~CWinThread()
{
    // The last owner may be the thread itself, which cannot wait for its own end.
    if (m_thread && m_id != GetCurrentThreadId())
        Wait();
}

bool CWinThread::Wait(DWORD milliseconds) const
{
    const HANDLE thread = m_thread.Get();
    const ULONGLONG deadline = GetTickCount64() + milliseconds;
    for (DWORD left = milliseconds;;) {
        // WAIT_OBJECT_0 means that the thread has ended, and one more that a sent message has
        // arrived; a timeout or failure returns false.
        const DWORD reason = MsgWaitForMultipleObjects(1, &thread, FALSE, left, QS_SENDMESSAGE);
        if (reason != WAIT_OBJECT_0 + 1)
            return reason == WAIT_OBJECT_0;

        // Looking into the queue is what delivers sent messages.
        MSG message;
        PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        if (milliseconds != INFINITE) {
            const ULONGLONG now = GetTickCount64();
            if (now >= deadline)
                return WaitForSingleObject(thread, 0) == WAIT_OBJECT_0;
            // Each message shortens the rest of the wait: after 300 of 1000 milliseconds, 700 are
            // left.
            left = static_cast<DWORD>(deadline - now);
        }
    }
}

std::unique_ptr<CWinThread> AfxBeginThread(std::function<void()> work, int priority)
{
    std::unique_ptr<CWinThread> thread(new CWinThread);
    auto context = std::make_unique<Work>(std::move(work));
    unsigned id = 0;
    // Started suspended, so that the handle and id are stored before the work can run. If this
    // fails, context still owns the work and frees it.
    const auto handle =
        reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, ThreadEntry, context.get(), CREATE_SUSPENDED, &id));
    if (!handle)
        return nullptr;

    context.release(); // the thread's from here on
    thread->m_thread.Reset(handle);
    thread->m_id = id;
    SetThreadPriority(handle, priority);
    ResumeThread(handle);
    return thread;
}
