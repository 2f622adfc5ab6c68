#pragma once

#include "model/SchedTask.h"

#include <vector>

/// In the order in which rows of one minute are listed.
enum class EntryKind {
    Separator,
    DayHeader,
    Blank,
    FirstStartup,
    Startup,
    Continual,
    Waiting,
    Grid,
    Launch,
    /// The task has reached its maximum number of entries.
    LastListed,
    EndOfSession,
};

/// One row of the Day or Week view.
struct DayEntry {
    SchedTime time = kNever;
    EntryKind kind = EntryKind::Blank;
    TaskPtr task = {};

    /// False for the rows that only set the days of a week apart.
    bool ShowsTime() const { return kind > EntryKind::Blank; }
    bool operator==(const DayEntry&) const = default;
};

struct EntryOptions {
    SchedTime now = kNever;
    /// For each task and day; 0 for no limit.
    int maxEntries = 0;
    /// In minutes; 0 for no grid.
    int gridInterval = 0;
};

/// The launches still to come on the day that begins at `midnight`, in order.
std::vector<DayEntry> ListDay(const std::vector<TaskPtr>& tasks, SchedTime midnight, const EntryOptions& options);

/// Seven days, each under a header: the week that holds the day, or the seven from today once that week has begun.
std::vector<DayEntry> ListWeek(const std::vector<TaskPtr>& tasks, SchedTime midnight, int firstWeekday,
                               const EntryOptions& options);
