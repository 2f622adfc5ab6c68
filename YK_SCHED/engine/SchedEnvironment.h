#pragma once

#include "engine/Event.h"
#include "framework/WinThread.h"
#include "model/SchedTime.h"

#include <optional>

/// All that the engine knows of the world: the clock, the state of the computer and the user. Any of the engine's
/// threads calls it.
class CSchedEnvironment {
public:
    virtual ~CSchedEnvironment() = default;

    virtual SchedTime Now() = 0;
    /// Waits, by the clock of Now, until the event is set or the seconds have passed. Answers whether it was set.
    virtual bool Wait(const CEvent& event, int seconds) = 0;
    /// Null when the system refuses a thread.
    virtual std::unique_ptr<CWinThread> BeginThread(std::function<void()> work) = 0;

    virtual bool IsOnBatteries() = 0;
    /// Whether the computer has not been used for so long.
    virtual bool IsIdle(int minutes) = 0;

    /// Shows a message box and answers its button, or nothing if `dismiss` has taken the box away.
    virtual std::optional<int> Ask(const CString& text, UINT flags, UINT captionId, const CEvent& dismiss) = 0;
    virtual void Play(int sound) = 0;
    /// Hands a command to the user interface without waiting for it.
    virtual void PostCommand(UINT command) = 0;
};
