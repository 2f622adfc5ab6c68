/*
 * Turns the tasks of a schedule into the rows of a day or a week. ListDay works out which minutes
 * of the day are still to come, lets each task that is not disabled add its rows, fills free times
 * with grid rows and sorts the result. ListWeek joins seven such lists under day headers, and its
 * rows stay in ascending order of time as well.
 */
#include "views/DayEntries.h"

#include <algorithm>
#include <tuple>
#include <unordered_set>

namespace {

/// What is left of a day.
struct DaySpan {
    SchedTime earliest;
    SchedTime lastMinute;
    bool isToday;
};

void AddLaunches(std::vector<DayEntry>& entries, const TaskPtr& task, const DaySpan& day, int maxEntries)
{
    const CSchedSets sets = task->GetSets();
    SchedTime time = sets.NextOccurrence(day.earliest);
    // Counting starts at 1, so a limit of 0 is never met. With a limit of 3 the third launch
    // becomes LastListed and ends the list, even if no launch would follow it.
    for (int count = 1; time != kNever && time <= day.lastMinute; ++count, time = sets.NextAfter(time)) {
        entries.push_back({time, count == maxEntries ? EntryKind::LastListed : EntryKind::Launch, task});
        if (count == maxEntries)
            return;
    }
}

void AddTask(std::vector<DayEntry>& entries, const TaskPtr& task, const DaySpan& day, int maxEntries)
{
    // The first branch that matches decides alone: a startup task adds nothing today, even if it
    // is also waiting or continual.
    if (task->HasFlag(TaskFlag::AtFirstStartup | TaskFlag::AtStartup)) {
        const EntryKind kind = task->HasFlag(TaskFlag::AtFirstStartup) ? EntryKind::FirstStartup : EntryKind::Startup;
        if (!day.isToday)
            entries.push_back({day.earliest, kind, task});
    } else if (task->HasFlag(TaskFlag::AtEndOfSession)) {
        entries.push_back({day.lastMinute, EntryKind::EndOfSession, task});
    } else if (day.isToday && task->GetRunState() == RunState::Waiting) {
        entries.push_back({day.earliest, EntryKind::Waiting, task});
    } else if (task->HasFlag(TaskFlag::Continual)) {
        entries.push_back({day.earliest, EntryKind::Continual, task});
    } else {
        AddLaunches(entries, task, day, maxEntries);
    }
}

void AddGrid(std::vector<DayEntry>& entries, SchedTime midnight, const EntryOptions& options)
{
    std::unordered_set<SchedTime> taken;
    for (const DayEntry& entry : entries)
        taken.insert(entry.time);
    const SchedTime end = AddDays(midnight, 1);
    // A step of zero would never end, so ListDay calls this for a positive interval only. Times
    // that a task's row already holds get no grid row.
    for (SchedTime time = midnight; time < end; time += options.gridInterval * kSecondsPerMinute) {
        if (time >= options.now && !taken.contains(time))
            entries.push_back({time, EntryKind::Grid});
    }
}

bool ComesBefore(const DayEntry& left, const DayEntry& right)
{
    if (left.time != right.time || left.kind != right.kind)
        return std::tie(left.time, left.kind) < std::tie(right.time, right.kind);
    return left.task && right.task && CompareNoCase(left.task->GetName(), right.task->GetName()) < 0;
}

} // namespace

std::vector<DayEntry> ListDay(const std::vector<TaskPtr>& tasks, SchedTime midnight, const EntryOptions& options)
{
    // An earlier day counts as today too; its last minute then lies before the earliest one, so it
    // yields no rows. At 10:15:20 today's rows start at 10:16, and at 23:59 nothing is left.
    const bool isToday = midnight <= options.now;
    const DaySpan day{.earliest = isToday ? StartOfMinute(options.now) + kSecondsPerMinute : midnight,
                      .lastMinute = AddDays(midnight, 1) - kSecondsPerMinute,
                      .isToday = isToday};
    std::vector<DayEntry> entries;
    if (day.earliest > day.lastMinute)
        return entries;

    for (const TaskPtr& task : tasks) {
        if (!task->HasFlag(TaskFlag::Disabled))
            AddTask(entries, task, day, options.maxEntries);
    }
    if (options.gridInterval > 0)
        AddGrid(entries, midnight, options);
    std::ranges::stable_sort(entries, ComesBefore);
    return entries;
}

std::vector<DayEntry> ListWeek(const std::vector<TaskPtr>& tasks, SchedTime midnight, int firstWeekday,
                               const EntryOptions& options)
{
    // Adding a week keeps the remainder from being negative: weekday 0 with a first weekday of 1
    // gives (0 - 1 + 7) % 7 = 6 days back.
    const int daysIntoWeek = (ToWallTime(midnight).GetWeekday() - firstWeekday + kDaysPerWeek) % kDaysPerWeek;
    const SchedTime firstDay = std::max(AddDays(midnight, -daysIntoWeek), StartOfDay(options.now));

    std::vector<DayEntry> entries;
    for (int index = 0; index < kDaysPerWeek; ++index) {
        const SchedTime day = AddDays(firstDay, index);
        const std::vector<DayEntry> ofDay = ListDay(tasks, day, options);
        if (ofDay.empty() && options.gridInterval == 0)
            continue;
        if (!entries.empty())
            entries.push_back({day, EntryKind::Separator});
        entries.push_back({day, EntryKind::DayHeader});
        entries.push_back({day, EntryKind::Blank});
        entries.insert(entries.end(), ofDay.begin(), ofDay.end());
    }
    return entries;
}
