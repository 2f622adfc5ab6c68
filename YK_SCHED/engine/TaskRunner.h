#pragma once

#include "engine/SchedEngine.h"

/// One run of one task, on a thread of its own. It holds no lock while it waits for the user, the shell or a program.
class CTaskRunner {
public:
    /// Setting `cancel` ends the wait for the program or the user.
    CTaskRunner(CSchedEngine& engine, CSchedTask& task, const CEvent& cancel);

    /// Asks the question first, unless it is empty.
    void RunnerThreadProc(const CString& question);

private:
    struct Result {
        RunState state = RunState::Idle;
        TaskStatus status;
        /// None for a run that never took place: it sets off neither the success nor the failure actions.
        std::optional<RunOutcome> outcome;
    };

    Result Run(const CString& question);
    Result ShowMessage();
    Result RunProgram();
    Result WaitForProgram(HANDLE process);
    void Finish(Result result);
    void TakeActions(RunOutcome outcome);
    void Play(TaskEvent event);

    CSchedEngine& m_engine;
    CSchedEnvironment& m_environment;
    CSchedTask& m_task;
    const CEvent& m_cancel;
};
