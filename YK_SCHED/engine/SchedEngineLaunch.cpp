// The engine's decisions about single tasks.

#include "engine/SchedEngine.h"

#include "engine/TaskRunner.h"
#include "model/WhenText.h"
#include "res/SchedIds.h"

namespace {

/// A deadline of whole minutes ends this much early, so that the pass at its very minute counts as too late.
constexpr SchedTime kDeadlineMargin = 4;

bool IsLaunchable(const CSchedTask& task)
{
    return !task.IsBeingEdited() && !task.IsRunning() && !task.HasFlag(TaskFlag::Disabled) &&
           task.GetRunState() != RunState::MarkedForDeletion;
}

bool IsDue(const CSchedTask& task, SchedTime now)
{
    const bool isHeldSinceStartup =
        task.HasFlag(TaskFlag::AtStartup | TaskFlag::AtFirstStartup) && task.GetRunState() == RunState::Waiting;
    const SchedTime next = task.GetNextLaunch();
    return task.HasFlag(TaskFlag::Continual) || isHeldSinceStartup || (next != kNever && next <= now);
}

bool IsMissed(const CSchedTask& task, SchedTime now)
{
    const auto isWithin = [&](int minutes) {
        return now <= task.GetNextLaunch() + minutes * kSecondsPerMinute - kDeadlineMargin;
    };
    if (task.HasFlag(TaskFlag::Boot) || isWithin(1))
        return false;
    const int minutes = task.GetKeepTryingMinutes();
    return !task.HasFlag(TaskFlag::KeepTrying) || (minutes != 0 && !isWithin(minutes));
}

} // namespace

void CSchedEngine::LaunchAll(TaskFlag kinds)
{
    bool tried = false;
    for (const TaskPtr& task : m_schedule.GetTasks()) {
        if (task->HasFlag(kinds) && IsLaunchable(*task)) {
            TryLaunch(task);
            tried = true;
        }
    }
    if (tried)
        PostRefresh();
}

bool CSchedEngine::CheckDue(const TaskPtr& task)
{
    if (!IsDue(*task, m_environment.Now()))
        return false;
    if (task->IsRunning())
        SaveNextLaunch(*task);
    else if (IsLaunchable(*task))
        TryLaunch(task);
    else
        return false;
    return true;
}

void CSchedEngine::TryLaunch(const TaskPtr& task)
{
    const SchedTime now = m_environment.Now();
    if (IsMissed(*task, now)) {
        HandleMissed(task);
    } else if (const std::optional<TaskStatus> obstacle = CheckConditions(*task)) {
        const auto lock = task->Lock();
        if (task->GetRunState() != RunState::Waiting)
            task->SetRunStart(now);
        task->SetRunState(RunState::Waiting);
        task->SetStatus(*obstacle);
    } else if (task->HasFlag(TaskFlag::Confirm)) {
        StartRun(task, FormatText(IDS_ASK_RUN, WithoutLeadingBlank(FormatTimeOfDay(now)), task->GetName()));
    } else {
        StartRun(task);
    }
}

void CSchedEngine::HandleMissed(const TaskPtr& task)
{
    if (task->GetRunState() == RunState::Waiting) {
        ApplySemaphore(task->GetSemaphore(SemaphoreUse::OnFailure));
        const auto lock = task->Lock();
        task->SetRunState(RunState::Failed);
        task->SetStatus({IDS_STATUS_MISSED});
        task->SetRunStart(kNever);
        SaveNextLaunch(*task);
    } else if (task->HasFlag(TaskFlag::NotifyIfMissed)) {
        const CString when =
            WithoutLeadingBlank(GetWhenText(task->GetNextLaunch(), WhenForm::Long, m_environment.Now()));
        StartRun(task, FormatText(IDS_ASK_RUN_MISSED, task->GetName(), when));
    } else {
        SaveNextLaunch(*task);
    }
}

/// Answers what holds the task back, if anything.
std::optional<TaskStatus> CSchedEngine::CheckConditions(const CSchedTask& task)
{
    if (task.HasFlag(TaskFlag::NotOnBatteries) && m_environment.IsOnBatteries())
        return TaskStatus{IDS_STATUS_WAITING_FOR_POWER};
    if (task.HasFlag(TaskFlag::OnlyWhenIdle) && !m_environment.IsIdle(task.GetIdleMinutes()))
        return TaskStatus{IDS_STATUS_WAITING_FOR_IDLE, static_cast<std::uint32_t>(task.GetIdleMinutes())};
    const SemaphorePtr semaphore = m_schedule.FindSemaphore(task.GetSemaphore(SemaphoreUse::Condition).id);
    if (semaphore && !semaphore->IsOn())
        return TaskStatus{IDS_STATUS_WAITING_FOR_SEMAPHORE, semaphore->GetId()};
    return std::nullopt;
}

/// Answers the text of the task's reminder if that is due, and counts it as shown.
CString CSchedEngine::CheckReminder(CSchedTask& task)
{
    if (!task.HasFlag(TaskFlag::Reminder) || task.IsReminderShown() || !IsLaunchable(task) ||
        task.GetRunState() == RunState::Waiting)
        return {};
    const SchedTime now = m_environment.Now();
    const SchedTime next = task.GetNextLaunch();
    if (next <= now || now < next - task.GetReminderMinutes() * kSecondsPerMinute || CheckConditions(task))
        return {};
    task.SetReminderShown();
    const UINT textId = task.GetKind() == TaskKind::Message ? IDS_REMIND_MESSAGE : IDS_REMIND_PROGRAM;
    return FormatText(textId, task.GetName(), WithoutLeadingBlank(GetWhenText(next, WhenForm::Long, now)));
}

void CSchedEngine::RunTaskNow(const TaskPtr& task)
{
    const auto lock = m_schedule.Lock();
    if (!task->IsRunning() && m_schedule.Contains(task))
        StartRun(task);
    PostRefresh();
}

void CSchedEngine::StartRun(const TaskPtr& task, const CString& question)
{
    if (m_state != EngineState::Running && m_state != EngineState::Suspended)
        return;
    ForgetEndedRuns();
    Run& run = m_runs.emplace_back(task.get());

    const auto lock = task->Lock();
    task->SetRunState(RunState::Starting);
    task->SetRunStart(kNever);
    task->SetLastLaunched(m_environment.Now());
    if (run.cancel) {
        run.thread = m_environment.BeginThread([this, task, question, &cancel = run.cancel] {
            CTaskRunner(*this, *task, cancel).RunnerThreadProc(question);
        });
    }
    if (!run.thread) {
        m_runs.pop_back();
        task->SetRunState(RunState::Failed);
        task->SetStatus({IDS_STATUS_DID_NOT_RUN});
    }
    SaveNextLaunch(*task);
}

void CSchedEngine::CancelRun(const CSchedTask& task)
{
    const auto lock = m_schedule.Lock();
    for (const Run& run : m_runs) {
        if (run.task == &task)
            run.cancel.Set();
    }
}

void CSchedEngine::ForgetEndedRuns()
{
    m_runs.remove_if([](const Run& run) { return WaitForSingleObject(run.thread->GetHandle(), 0) == WAIT_OBJECT_0; });
}

void CSchedEngine::SaveNextLaunch(CSchedTask& task)
{
    task.ComputeNextLaunch(m_environment.Now());
    NoteSaved(task, task.SaveData());
}

void CSchedEngine::NoteSaved(const CSchedTask& task, bool saved)
{
    if (saved) {
        m_unsaved.erase(task.GetId());
    } else if (m_unsaved.insert(task.GetId()).second) {
        m_unreported.push_back(task.GetName());
        m_environment.PostCommand(ID_REPORT_UNSAVED);
    }
}

void CSchedEngine::SaveAgain()
{
    for (const TaskId id : std::set(m_unsaved)) {
        const TaskPtr task = m_schedule.FindTask(id);
        if (!task || task->Save())
            m_unsaved.erase(id);
    }
}

std::vector<CString> CSchedEngine::TakeUnsavedTasks()
{
    const auto lock = m_schedule.Lock();
    return std::exchange(m_unreported, {});
}

void CSchedEngine::ApplySemaphore(SemaphorePair pair)
{
    const SemaphorePtr semaphore = m_schedule.FindSemaphore(pair.id);
    if (!semaphore)
        return;
    semaphore->SetState(pair.on);
    if (pair.on)
        m_wake.Set();
}

void CSchedEngine::RunAfter(RunAfterPair pair)
{
    const auto lock = m_schedule.Lock();
    const TaskPtr task = m_schedule.FindTask(pair.task);
    if (!task)
        return;
    if (pair.minutes <= 0) {
        RunTaskNow(task);
        return;
    }
    task->ScheduleOnce(m_environment.Now() + pair.minutes * kSecondsPerMinute);
    NoteSaved(*task, task->Save());
}
