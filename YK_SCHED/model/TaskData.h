#pragma once

#include "framework/Bytes.h"
#include "framework/Win32.h"
#include "model/SchedTime.h"
#include "model/SoundEvents.h"

#include <array>

using TaskId = std::uint32_t;
using SemaphoreId = std::uint32_t;

constexpr TaskId kNoTask = 0;
constexpr SemaphoreId kNoSemaphore = 0;
constexpr std::uint32_t kNoStatus = 0;

enum class TaskKind : std::uint32_t { Message, Program };
enum class ShowMode : std::uint32_t { Normal, Maximized, Minimized, Hidden };
enum class ScheduleKind : std::uint32_t { None, Once, Hourly, Daily, Weekly, Monthly, Boot, Variable };
enum class RunState : std::uint32_t { Idle, Starting, Running, Waiting, Completed, Failed, MarkedForDeletion };

enum class SemaphoreUse { Condition, OnStart, OnSuccess, OnFailure, Count };
enum class RunOutcome { Success, Failure, Count };
enum class TaskEvent { Launch, NotLaunched, Success, Failure, Count };

enum class TaskFlag : std::uint16_t {
    None = 0,
    Disabled = 1 << 0,
    DisableAfterRun = 1 << 1,
    DeleteAfterRun = 1 << 2,
    SkipNext = 1 << 3,
    Confirm = 1 << 4,
    Reminder = 1 << 5,
    NotifyIfMissed = 1 << 6,
    KeepTrying = 1 << 7,
    OnlyWhenIdle = 1 << 8,
    NotOnBatteries = 1 << 9,
    TrayIcon = 1 << 10,
    Continual = 1 << 11,
    AtStartup = 1 << 12,
    AtFirstStartup = 1 << 13,
    AtEndOfSession = 1 << 14,

    /// The tasks that have no time of their next launch.
    SessionEvents = AtStartup | AtFirstStartup | AtEndOfSession,
    /// All that the schedule kind Boot offers. These tasks are never late.
    Boot = Continual | SessionEvents,
};
DEFINE_ENUM_FLAG_OPERATORS(TaskFlag)

struct SemaphorePair {
    SemaphoreId id = kNoSemaphore;
    bool on = false;

    bool operator==(const SemaphorePair&) const = default;
};

struct RunAfterPair {
    TaskId task = kNoTask;
    /// 0 runs the task at once.
    int minutes = 0;

    bool operator==(const RunAfterPair&) const = default;
};

struct TaskStatus {
    /// A string id.
    std::uint32_t id = kNoStatus;
    /// An exit code, idle minutes or a semaphore id, as the string needs.
    std::uint32_t argument = 0;

    bool operator==(const TaskStatus&) const = default;
};

template <class Element, class Index>
using ArrayBy = std::array<Element, static_cast<std::size_t>(Index::Count)>;

/// The registry value "Data" of a task, in the order in which it is stored.
struct TaskData {
    static constexpr std::size_t kStoredSize = 120;

    TaskId id = kNoTask;
    TaskFlag flags = TaskFlag::None;
    TaskKind kind = TaskKind::Message;
    ShowMode showMode = ShowMode::Normal;
    ScheduleKind scheduleKind = ScheduleKind::None;
    SchedTime nextLaunch = kNever;
    int reminderMinutes = 1;
    /// 0 keeps trying without limit.
    int keepTryingMinutes = 0;
    int idleMinutes = 0;
    SchedTime lastLaunched = kNever;
    RunState runState = RunState::Idle;
    TaskStatus status;
    /// In seconds.
    int lastDuration = 0;
    ArrayBy<SemaphorePair, SemaphoreUse> semaphores;
    ArrayBy<RunAfterPair, RunOutcome> runAfter;
    ArrayBy<int, TaskEvent> sounds{kLaunchSound, kNotLaunchedSound, kSuccessSound, kFailureSound};

    static TaskData Decode(ByteSpan bytes);
    Bytes Encode() const;
};
