// The engine's life cycle and its threads.

#include "engine/SchedEngine.h"

#include "engine/Chime.h"
#include "res/SchedIds.h"

#include <algorithm>

namespace {

constexpr int kEndOfSessionSeconds = 15;

} // namespace

CSchedEngine::CSchedEngine(CSchedule& schedule, const CSchedSettings& settings, CSchedEnvironment& environment)
    : m_schedule(schedule), m_settings(settings), m_environment(environment)
{
}

CSchedEngine::~CSchedEngine()
{
    StopEngine();
}

bool CSchedEngine::StartEngine(bool isFirstStartupOfDay)
{
    // The lock holds the first pass back until the engine runs.
    auto lock = m_schedule.Lock();
    if (m_state != EngineState::Stopped || !m_wake || !m_remind || !m_stop)
        return false;
    m_stop.Clear();
    m_threads.push_back(m_environment.BeginThread([this] { ChimeThreadProc(m_environment, m_settings, m_stop); }));
    m_threads.push_back(m_environment.BeginThread([this] { ReminderThreadProc(); }));
    m_threads.push_back(m_environment.BeginThread([this] { SchedulerThreadProc(); }));
    if (std::ranges::any_of(m_threads, std::logical_not())) {
        lock.reset();
        StopEngine();
        return false;
    }
    m_state = EngineState::Running;
    LaunchAll(isFirstStartupOfDay ? TaskFlag::AtStartup | TaskFlag::AtFirstStartup : TaskFlag::AtStartup);
    return true;
}

void CSchedEngine::StopEngine()
{
    std::list<Run> runs;
    {
        const auto lock = m_schedule.Lock();
        m_state = EngineState::Stopping;
        runs.swap(m_runs);
    }
    m_stop.Set();
    m_wake.Set();
    m_remind.Set();
    for (const Run& run : runs)
        run.cancel.Set();

    // Destroying a thread's object waits for its end.
    m_threads.clear();
    runs.clear();
    m_state = EngineState::Stopped;
}

void CSchedEngine::SetEngineState(EngineState state)
{
    const auto isSwitchable = [](EngineState each) {
        return each == EngineState::Running || each == EngineState::Suspended;
    };
    const auto lock = m_schedule.Lock();
    if (isSwitchable(m_state) && isSwitchable(state))
        m_state = state;
}

void CSchedEngine::SchedulerThreadProc()
{
    while (!m_stop.IsSet()) {
        // Reckoned from the start of the pass, so that one that runs into the next minute does not lose that minute.
        const SchedTime nextMinute = StartOfMinute(m_environment.Now()) + kSecondsPerMinute;
        RunPass();
        const SchedTime left = std::clamp(nextMinute - m_environment.Now(), SchedTime{0}, kSecondsPerMinute);
        m_environment.Wait(m_wake, static_cast<int>(left));
    }
}

void CSchedEngine::RunPass()
{
    const auto lock = m_schedule.Lock();
    ForgetEndedRuns();
    SaveAgain();
    if (m_state != EngineState::Running)
        return;
    bool handled = false;
    for (const TaskPtr& task : m_schedule.GetTasks())
        handled |= CheckDue(task);
    if (handled)
        PostRefresh();
    m_remind.Set();
}

void CSchedEngine::ReminderThreadProc()
{
    while (!m_stop.IsSet()) {
        const CString text = TakeDueReminder();
        if (text.IsEmpty())
            m_remind.Wait();
        else
            m_environment.Ask(text, MB_OK | MB_ICONINFORMATION, IDS_REMINDER_CAPTION, m_stop);
    }
}

CString CSchedEngine::TakeDueReminder()
{
    const auto lock = m_schedule.Lock();
    if (m_state != EngineState::Running)
        return {};
    for (const TaskPtr& task : m_schedule.GetTasks()) {
        if (CString text = CheckReminder(*task); !text.IsEmpty())
            return text;
    }
    return {};
}

bool CSchedEngine::RunEndOfSessionTasks()
{
    {
        const auto lock = m_schedule.Lock();
        m_suspendedForSession |= m_state == EngineState::Running;
        SetEngineState(EngineState::Suspended);
        m_endOfSessionRefused = false;
        if (std::exchange(m_endOfSessionTasksLaunched, true))
            return false;
        LaunchAll(TaskFlag::AtEndOfSession);
    }
    for (int waited = 0; waited < kEndOfSessionSeconds && IsEndOfSessionTaskRunning(); ++waited)
        m_environment.Wait(m_stop, 1);

    const auto lock = m_schedule.Lock();
    m_endOfSessionRefused = IsEndOfSessionTaskRunning();
    return m_endOfSessionRefused;
}

bool CSchedEngine::IsEndOfSessionTaskRunning() const
{
    return std::ranges::any_of(m_schedule.GetTasks(), [](const TaskPtr& task) {
        return task->HasFlag(TaskFlag::AtEndOfSession) && task->IsRunning();
    });
}

void CSchedEngine::ResumeSession()
{
    const auto lock = m_schedule.Lock();
    // After our own refusal the user tries again, and must get through. A log-off that another program stopped may be
    // followed by hours of work, whose end deserves the tasks again.
    m_endOfSessionTasksLaunched = m_endOfSessionRefused;
    for (const TaskPtr& task : m_schedule.GetTasks()) {
        if ((task->GetFlags() & TaskFlag::Boot) == TaskFlag::AtEndOfSession &&
            task->GetRunState() == RunState::Waiting) {
            task->SetRunState(RunState::Idle);
            task->SetStatus({});
        }
    }
    if (std::exchange(m_suspendedForSession, false))
        SetEngineState(EngineState::Running);
}

void CSchedEngine::PostRefresh()
{
    m_environment.PostCommand(ID_REFRESH);
}
