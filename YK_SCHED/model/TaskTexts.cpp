/*
 * Puts a task's schedule, next launch and status into words. The public functions test conditions
 * in order of precedence and return at the first that holds, so the order of the tests matters.
 * For the status, a stored reason that is recognised goes before the general text for the run
 * state, except while the task is starting or running. Amounts bring their own leading blank and
 * vanish when they are zero, so that they can be strung together.
 */
#include "model/TaskTexts.h"

#include "model/WhenText.h"
#include "res/SchedIds.h"

#include <algorithm>

namespace {

constexpr char kUnknownSemaphore[] = "???";
// Up to this many minutes a duration also shows its seconds.
constexpr SchedTime kMostMinutesWithSeconds = 5;

CString FormatAmount(SchedTime amount, UINT unitId)
{
    return amount > 0 ? FormatText(" %ld %s", amount, LoadText(unitId)) : CString();
}

CString GetRunningDuration(const CSchedTask& task, SchedTime now)
{
    const SchedTime start = task.GetRunStart();
    // Whole minutes are counted, so 150 seconds give 2. In the first minute, without a start time,
    // or when the clock has been set back behind the start, the result is empty.
    const SchedTime minutes = start == kNever ? 0 : (now - start) / kSecondsPerMinute;
    return minutes > 0 ? LoadText(IDS_DURATION_FOR) + FormatAmount(minutes, IDS_MINUTES) : CString();
}

CString GetLastDuration(const CSchedTask& task)
{
    // A run of 0 seconds counts as 1, since otherwise both amounts would vanish and the
    // introducing word would stand alone.
    const SchedTime seconds = std::max(task.GetLastDuration(), 1);
    const SchedTime minutes = seconds / kSecondsPerMinute;
    // 330 seconds give 5 minutes and 30 seconds, 120 give 2 minutes alone, and 400 give 6 minutes
    // with the seconds dropped.
    return LoadText(IDS_DURATION_AFTER) + FormatAmount(minutes, IDS_MINUTES) +
           FormatAmount(minutes > kMostMinutesWithSeconds ? 0 : seconds % kSecondsPerMinute, IDS_SECONDS);
}

/// Formats a string that has a place for an argument and, written "%%s", one for the duration. Both go in at once, so
/// that no argument is ever read as a format.
template <class... Arguments>
CString FormatWithDuration(UINT patternId, const Arguments&... arguments)
{
    // The arguments must come in the order of their places in the string: the semaphore text takes
    // the duration first, the exit code text takes it second.
    CString pattern = LoadText(patternId);
    pattern.Replace("%%s", "%s");
    return FormatText(pattern.View(), arguments...);
}

/// Nothing when the stored number is not that of a status.
std::optional<CString> DescribeStatus(TaskStatus status, const CSchedule& schedule, const CString& duration)
{
    // The stored number is itself the id of the string to load. Listing the accepted ids keeps any
    // other number in the registry from bringing up an unrelated string.
    switch (status.id) {
    case IDS_STATUS_MISSED:
    case IDS_STATUS_FAILED:
    case IDS_STATUS_CANCELED:
    case IDS_STATUS_NO_START_FOLDER:
    case IDS_STATUS_DID_NOT_RUN:
    case IDS_STATUS_MESSAGE_RECEIVED:
    case IDS_STATUS_MESSAGE_CANCELED:
        return LoadText(status.id);
    case IDS_STATUS_WAITING_FOR_POWER:
        return FormatText(status.id, duration);
    case IDS_STATUS_WAITING_FOR_IDLE:
        return FormatText(status.id, status.argument);
    case IDS_STATUS_WAITING_FOR_SEMAPHORE: {
        // The semaphore may have been removed since the status was stored; question marks then
        // take the place of its name.
        const SemaphorePtr semaphore = schedule.FindSemaphore(status.argument);
        return FormatWithDuration(status.id, duration, semaphore ? semaphore->GetDescription() : kUnknownSemaphore);
    }
    default:
        return std::nullopt;
    }
}

CString DescribeCompletion(const CSchedTask& task)
{
    // The status keeps the code unsigned; as a signed number 0xFFFFFFFF reads -1.
    const auto exitCode = static_cast<std::int32_t>(task.GetStatus().argument);
    const CString duration = WithoutLeadingBlank(GetLastDuration(task));
    return exitCode == 0 ? FormatText(IDS_COMPLETED, duration)
                         : FormatWithDuration(IDS_COMPLETED_WITH_CODE, exitCode, duration);
}

} // namespace

CString GetScheduleText(const CSchedTask& task, SchedTime now)
{
    // Disabled goes before everything else here, even before a run that is waiting.
    if (task.HasFlag(TaskFlag::Disabled))
        return LoadText(IDS_DISABLED);
    if (task.HasFlag(TaskFlag::Continual) || task.GetRunState() == RunState::Waiting)
        return LoadText(IDS_AS_SOON_AS_POSSIBLE);
    if (task.HasFlag(TaskFlag::AtStartup))
        return LoadText(IDS_ON_STARTUP);
    if (task.HasFlag(TaskFlag::AtFirstStartup))
        return LoadText(IDS_ON_FIRST_STARTUP);
    if (task.HasFlag(TaskFlag::AtEndOfSession))
        return LoadText(IDS_ON_SHUTDOWN);
    const SchedTime next = task.GetNextLaunch();
    return next == kNever ? LoadText(IDS_NEVER)
                          : FormatText(IDS_AT_LEAST, WithoutLeadingBlank(GetWhenText(next, WhenForm::Long, now)));
}

CString GetNextLaunchText(const CSchedTask& task, SchedTime now)
{
    // Here the run goes first, unlike in GetScheduleText: a task that is disabled while it runs
    // still shows as underway.
    if (task.IsRunning() || task.GetRunState() == RunState::Waiting)
        return LoadText(IDS_UNDERWAY);
    if (task.HasFlag(TaskFlag::Disabled))
        return LoadText(IDS_NEVER);
    if (task.HasFlag(TaskFlag::AtStartup))
        return LoadText(IDS_ON_NEXT_STARTUP);
    if (task.HasFlag(TaskFlag::AtFirstStartup))
        return LoadText(IDS_ON_STARTUP_TOMORROW);
    if (task.HasFlag(TaskFlag::AtEndOfSession))
        return LoadText(IDS_ON_SHUTDOWN);
    // A task without a next launch needs no test, because GetWhenText has its own text for kNever.
    return GetWhenText(task.GetNextLaunch(), WhenForm::Short, now);
}

CString GetStatusText(const CSchedTask& task, const CSchedule& schedule, SchedTime now)
{
    const RunState state = task.GetRunState();
    const CString running = GetRunningDuration(task, now);
    // The reasons for waiting have a place for the time waited so far. In the other states that
    // place is filled with nothing.
    const std::optional<CString> status =
        DescribeStatus(task.GetStatus(), schedule, state == RunState::Waiting ? running : CString());
    const bool isMessage = task.GetKind() == TaskKind::Message;
    switch (state) {
    case RunState::Starting:
        // The stored status is passed over while the task starts or runs; for a message task both
        // states mean that the user has yet to respond.
        return FormatText(isMessage ? IDS_WAITING_FOR_USER : IDS_WAITING, running);
    case RunState::Running:
        return FormatText(isMessage ? IDS_WAITING_FOR_USER : IDS_RUNNING, running);
    case RunState::Waiting:
        return status.value_or(FormatText(IDS_WAITING, running));
    case RunState::Completed:
        // A recognised status replaces the text about the exit code. Otherwise the status argument
        // is read as that code.
        return status.value_or(DescribeCompletion(task));
    case RunState::Failed:
        return status.value_or(LoadText(IDS_STATUS_FAILED));
    default:
        // An idle task, or one marked for deletion, shows its stored reason if it has one and
        // otherwise nothing.
        return status.value_or(CString());
    }
}
