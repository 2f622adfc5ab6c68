#include "engine/TaskRunner.h"

#include "framework/Path.h"
#include "model/CommandLine.h"
#include "res/SchedIds.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kCanceledMessageCode = 1;

} // namespace

CTaskRunner::CTaskRunner(CSchedEngine& engine, CSchedTask& task, const CEvent& cancel)
    : m_engine(engine), m_environment(engine.m_environment), m_task(task), m_cancel(cancel)
{
}

void CTaskRunner::RunnerThreadProc(const CString& question)
{
    Result result;
    try {
        result = Run(question);
    } catch (...) {
        Finish({RunState::Failed, {IDS_STATUS_FAILED}});
        throw;
    }
    Finish(result);
}

CTaskRunner::Result CTaskRunner::Run(const CString& question)
{
    m_task.SetLastDuration(0);
    if (!question.IsEmpty()) {
        Play(TaskEvent::Launch);
        if (m_environment.Ask(question, MB_YESNO | MB_ICONQUESTION, IDS_CAPTION, m_cancel) != IDYES)
            return {RunState::Idle, {IDS_STATUS_CANCELED}};
    }
    m_engine.ApplySemaphore(m_task.GetSemaphore(SemaphoreUse::OnStart));
    return m_task.GetKind() == TaskKind::Message ? ShowMessage() : RunProgram();
}

CTaskRunner::Result CTaskRunner::ShowMessage()
{
    m_task.SetRunStart(m_environment.Now());
    m_engine.PostRefresh();
    Play(TaskEvent::Launch);
    const std::optional<int> answer =
        m_environment.Ask(m_task.GetMessageText(), MB_OKCANCEL | MB_ICONINFORMATION, IDS_MESSAGE_CAPTION, m_cancel);
    m_task.SetRunStart(kNever);

    if (answer == IDOK)
        return {RunState::Completed, {IDS_STATUS_MESSAGE_RECEIVED}, RunOutcome::Success};
    if (!answer && m_engine.m_sessionEnding)
        return {};
    return {RunState::Completed, {IDS_STATUS_MESSAGE_CANCELED, kCanceledMessageCode}, RunOutcome::Failure};
}

CTaskRunner::Result CTaskRunner::RunProgram()
{
    const CString commandLine = m_task.GetScript();
    if (commandLine.IsEmpty())
        return {RunState::Completed, {}, RunOutcome::Success};

    const std::optional<ResolvedCommand> resolved = GetExecutable(m_task);
    const CString folder = m_task.GetWorkingFolder();
    if (!IsFolder(folder))
        return {RunState::Failed, {IDS_STATUS_NO_START_FOLDER}};

    const UniqueKernelObject process = StartCommand(commandLine, resolved, folder);
    if (!process) {
        Play(TaskEvent::NotLaunched);
        return {RunState::Failed, {IDS_STATUS_DID_NOT_RUN}};
    }
    Play(TaskEvent::Launch);
    return WaitForProgram(process.Get());
}

CTaskRunner::Result CTaskRunner::WaitForProgram(HANDLE process)
{
    m_task.SetRunStart(m_environment.Now());
    m_task.SetRunState(RunState::Running);
    m_engine.PostRefresh();

    const std::array handles{process, m_cancel.Get()};
    DWORD exitCode = 0;
    if (WaitForMultipleObjects(handles.size(), handles.data(), FALSE, INFINITE) != WAIT_OBJECT_0 ||
        !GetExitCodeProcess(process, &exitCode))
        return {RunState::Idle, {}, RunOutcome::Failure};
    return {RunState::Completed, {kNoStatus, exitCode}, exitCode == 0 ? RunOutcome::Success : RunOutcome::Failure};
}

void CTaskRunner::Finish(Result result)
{
    if (result.outcome)
        Play(result.outcome == RunOutcome::Success ? TaskEvent::Success : TaskEvent::Failure);

    // One step under the document lock: a task that these actions start finds this one ended, and can start it again.
    const auto documentLock = m_engine.m_schedule.Lock();
    if (result.outcome)
        TakeActions(*result.outcome);

    const auto taskLock = m_task.Lock();
    if (result.outcome == RunOutcome::Success) {
        if (m_task.HasFlag(TaskFlag::DisableAfterRun | TaskFlag::DeleteAfterRun))
            m_task.SetFlag(TaskFlag::Disabled, true);
        if (m_task.HasFlag(TaskFlag::DeleteAfterRun))
            result.state = RunState::MarkedForDeletion;
    }
    if (const SchedTime start = m_task.GetRunStart(); start != kNever)
        m_task.SetLastDuration(static_cast<int>(std::max(m_environment.Now() - start, SchedTime{0})));
    m_task.SetRunState(result.state);
    m_task.SetStatus(result.status);
    m_engine.NoteSaved(m_task, m_task.SaveData());

    if (m_task.HasFlag(TaskFlag::Continual))
        m_engine.m_wake.Set();
    m_engine.PostRefresh();
}

void CTaskRunner::TakeActions(RunOutcome outcome)
{
    const SemaphoreUse use = outcome == RunOutcome::Success ? SemaphoreUse::OnSuccess : SemaphoreUse::OnFailure;
    m_engine.ApplySemaphore(m_task.GetSemaphore(use));
    m_engine.RunAfter(m_task.GetRunAfter(outcome));
}

void CTaskRunner::Play(TaskEvent event)
{
    m_environment.Play(m_task.GetSound(event));
}
