#pragma once

#include "engine/SchedEnvironment.h"

#include <atomic>

/// The engine's environment in the running program: the system's clock and answers, real boxes and sounds.
class CSystemEnvironment : public CSchedEnvironment {
public:
    /// The window that gets the engine's commands. Set it before the engine starts.
    void SetWindow(HWND window) { m_window = window; }
    /// Until this is called further Refresh commands are left out, so that busy tasks cannot flood the queue.
    void OnRefreshTaken() { m_refreshPosted = false; }

    SchedTime Now() override;
    bool Wait(const CEvent& event, int seconds) override;
    std::unique_ptr<CWinThread> BeginThread(std::function<void()> work) override;
    bool IsOnBatteries() override;
    bool IsIdle(int minutes) override;
    std::optional<int> Ask(const CString& text, UINT flags, UINT captionId, const CEvent& dismiss) override;
    void Play(int sound) override;
    void PostCommand(UINT command) override;

private:
    HWND m_window = nullptr;
    std::atomic<bool> m_refreshPosted = false;
};
