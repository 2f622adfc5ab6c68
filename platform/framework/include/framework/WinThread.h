#pragma once

#include "framework/Api.h"
#include "framework/Handle.h"

#include <functional>
#include <memory>

/// A worker thread. An exception that escapes its function is reported and ends only that thread.
class FRAMEWORK_API CWinThread {
public:
    /// Waits for the thread to end.
    ~CWinThread();
    CWinThread(const CWinThread&) = delete;
    CWinThread& operator=(const CWinThread&) = delete;

    /// True once the thread has ended. Messages that it sends to the waiting thread's windows are served meanwhile,
    /// so a worker that reports through `SendMessage` cannot deadlock with the wait; posted messages stay queued.
    bool Wait(DWORD milliseconds = INFINITE) const;

    HANDLE GetHandle() const { return m_thread.Get(); }

private:
    friend FRAMEWORK_API std::unique_ptr<CWinThread> AfxBeginThread(std::function<void()> work, int priority);
    CWinThread() = default;

    UniqueKernelObject m_thread;
    DWORD m_id = 0;
};

/// Starts `work` on a new thread; null when the system refuses one.
[[nodiscard]] FRAMEWORK_API std::unique_ptr<CWinThread> AfxBeginThread(std::function<void()> work,
                                                                       int priority = THREAD_PRIORITY_NORMAL);
