#pragma once

#include "engine/SchedEnvironment.h"
#include "model/SchedSettings.h"
#include "model/Schedule.h"

#include <list>
#include <set>

enum class EngineState { Stopped, Running, Suspended, Stopping };

/// Decides when tasks run, and runs them. It has three threads of its own (the minute scheduler, the reminders and
/// the chime) and one for each run. It touches no window: all that the user sees goes through the environment.
class CSchedEngine {
public:
    CSchedEngine(CSchedule& schedule, const CSchedSettings& settings, CSchedEnvironment& environment);
    ~CSchedEngine();

    /// Starts the threads and launches the start-up tasks. Answers false when the system refuses a thread or an event.
    bool StartEngine(bool isFirstStartupOfDay);
    /// Takes open boxes away, stops waiting for programs (they go on running) and joins every thread.
    void StopEngine();

    bool IsEngineState(EngineState state) const { return m_state == state; }
    /// Switches between Running and Suspended. The other states are those of the start and the stop, which the engine
    /// takes by itself: in them, and towards them, this does nothing.
    void SetEngineState(EngineState state);

    /// What the minute scheduler does each minute: launches what is due, and has the reminders looked at.
    void RunPass();
    /// Starts a task that is not running, whatever its schedule, its conditions and its disabled flag say.
    void RunTaskNow(const TaskPtr& task);
    /// Ends the wait for the task's program, or takes its box away. The run then ends on its own thread.
    void CancelRun(const CSchedTask& task);

    /// Suspends the engine and launches the end-of-session tasks, unless this attempt to end the session has done so.
    /// Answers true when one of them is still running after about 15 seconds.
    bool RunEndOfSessionTasks();
    /// The session goes on after all.
    void ResumeSession();
    /// The session does end: a message that is still open has neither succeeded nor failed.
    void SetSessionEnding() { m_sessionEnding = true; }

    /// The names of the tasks whose launch could not be written to the registry since the last call. Each failure is
    /// told once; the engine writes such a task again at every pass until the registry takes it.
    std::vector<CString> TakeUnsavedTasks();

private:
    friend class CTaskRunner;

    struct Run {
        const CSchedTask* task;
        CEvent cancel{CEvent::Reset::Manual};
        std::unique_ptr<CWinThread> thread;
    };

    void SchedulerThreadProc();
    void ReminderThreadProc();
    CString TakeDueReminder();
    void LaunchAll(TaskFlag kinds);
    bool IsEndOfSessionTaskRunning() const;
    void PostRefresh();

    // The decisions about one task, all taken under the document lock.
    bool CheckDue(const TaskPtr& task);
    void TryLaunch(const TaskPtr& task);
    void HandleMissed(const TaskPtr& task);
    std::optional<TaskStatus> CheckConditions(const CSchedTask& task);
    CString CheckReminder(CSchedTask& task);
    void StartRun(const TaskPtr& task, const CString& question = {});
    void SaveNextLaunch(CSchedTask& task);
    /// Keeps a failed write for the next passes and for the user.
    void NoteSaved(const CSchedTask& task, bool saved);
    void SaveAgain();
    void ForgetEndedRuns();

    void ApplySemaphore(SemaphorePair pair);
    void RunAfter(RunAfterPair pair);

    CSchedule& m_schedule;
    const CSchedSettings& m_settings;
    CSchedEnvironment& m_environment;
    std::atomic<EngineState> m_state = EngineState::Stopped;
    std::atomic<bool> m_sessionEnding = false;

    // Guarded by the document lock.
    std::list<Run> m_runs;
    bool m_suspendedForSession = false;
    bool m_endOfSessionTasksLaunched = false;
    bool m_endOfSessionRefused = false;
    std::set<TaskId> m_unsaved;
    std::vector<CString> m_unreported;

    CEvent m_wake{CEvent::Reset::Automatic};
    CEvent m_remind{CEvent::Reset::Automatic};
    CEvent m_stop{CEvent::Reset::Manual};
    std::vector<std::unique_ptr<CWinThread>> m_threads;
};
