#pragma once

#include "framework/RegKey.h"
#include "model/SchedSets.h"
#include "model/TaskData.h"

#include <memory>
#include <mutex>

/// The first images of the document's small image list. The icons of programs follow those of the bitmap.
enum TaskImage {
    /// The task's image has not been looked for since the task was loaded or changed.
    kUnresolvedImage = -1,
    kProgramImage,
    kMessageImage,
    kEmptyProgramImage,
    kClockImage,
    kLastListedImage,
    kContinualImage,
    kWaitingImage,
    kFirstStartupImage,
    kStartupImage,
    kEndOfSessionImage,
    kEmptyRowImage,
    /// A program task whose program cannot be found.
    kMissingProgramImage,
};

/// The most that the user may type as a task's description, message, command line or folder.
constexpr int kMaxTypedLength = 250;

/// Gives a held lock back to its owner.
template <class Owner>
struct UnlockOwner {
    void operator()(const Owner* owner) const { owner->Unlock(); }
};

/// The lock of a task or of the schedule, held until this goes.
template <class Owner>
using HeldLock = std::unique_ptr<const Owner, UnlockOwner<Owner>>;

/// One scheduled program or message.
///
/// Any thread may call any operation: each takes the task's lock. Hold Lock() to make several calls one step, and
/// never ask for the document lock while holding it.
class CSchedTask {
public:
    /// Waits for the task's lock. A thread that holds it may take it again.
    [[nodiscard]] HeldLock<CSchedTask> Lock() const
    {
        m_mutex.lock();
        return HeldLock<CSchedTask>(this);
    }

    /// Copies all that is stored, the id included.
    void Copy(const CSchedTask& other);
    /// Takes over what the user made of `before` in `edited`. What a run has changed meanwhile stays.
    void ApplyEdit(const CSchedTask& before, const CSchedTask& edited);

    /// Keeps the key when all the values are sound.
    bool Load(CRegKey key);
    /// Writes the whole task; a new one gets its id and key here.
    [[nodiscard]] bool Save();
    /// Writes the value "Data" alone, if the task is stored. False when the registry refuses it.
    [[nodiscard]] bool SaveData() const;
    /// Removes the task from the registry for good: later saves write nothing.
    [[nodiscard]] bool DeleteKey();

    /// Finds the first launch after the current minute, which ends a wait and re-arms the reminder.
    void ComputeNextLaunch(SchedTime now);
    /// Replaces the schedule by one launch in the minute of `time`, and enables the task.
    void ScheduleOnce(SchedTime time);

    bool IsRunning() const;
    /// Whether any of the flags is set.
    bool HasFlag(TaskFlag flags) const { return (GetFlags() & flags) != TaskFlag::None; }
    void SetFlag(TaskFlag flags, bool on);

    /// A message is stored as its first line, the name, and the rest, the script.
    CString GetMessageText() const;
    void SetMessageText(const CString& text);
    /// Where the program starts: the folder without quotes or, if it is empty, the system's temporary folder.
    CString GetWorkingFolder() const;

    TaskId GetId() const { return Read(m_data.id); }
    TaskFlag GetFlags() const { return Read(m_data.flags); }
    CString GetName() const { return Read(m_name); }
    void SetName(const CString& name) { Write(m_name, name); }
    CString GetScript() const { return Read(m_script); }
    void SetScript(const CString& script) { Write(m_script, script); }
    CString GetFolder() const { return Read(m_folder); }
    void SetFolder(const CString& folder) { Write(m_folder, folder); }
    CSchedSets GetSets() const { return Read(m_sets); }
    void SetSets(const CSchedSets& sets) { Write(m_sets, sets); }
    TaskKind GetKind() const { return Read(m_data.kind); }
    void SetKind(TaskKind kind) { Write(m_data.kind, kind); }
    ShowMode GetShowMode() const { return Read(m_data.showMode); }
    void SetShowMode(ShowMode mode) { Write(m_data.showMode, mode); }
    ScheduleKind GetScheduleKind() const { return Read(m_data.scheduleKind); }
    void SetScheduleKind(ScheduleKind kind) { Write(m_data.scheduleKind, kind); }
    int GetReminderMinutes() const { return Read(m_data.reminderMinutes); }
    void SetReminderMinutes(int minutes) { Write(m_data.reminderMinutes, minutes); }
    int GetKeepTryingMinutes() const { return Read(m_data.keepTryingMinutes); }
    void SetKeepTryingMinutes(int minutes) { Write(m_data.keepTryingMinutes, minutes); }
    int GetIdleMinutes() const { return Read(m_data.idleMinutes); }
    void SetIdleMinutes(int minutes) { Write(m_data.idleMinutes, minutes); }
    SemaphorePair GetSemaphore(SemaphoreUse use) const { return Read(m_data.semaphores[Index(use)]); }
    void SetSemaphore(SemaphoreUse use, SemaphorePair pair) { Write(m_data.semaphores[Index(use)], pair); }
    RunAfterPair GetRunAfter(RunOutcome outcome) const { return Read(m_data.runAfter[Index(outcome)]); }
    void SetRunAfter(RunOutcome outcome, RunAfterPair pair) { Write(m_data.runAfter[Index(outcome)], pair); }
    int GetSound(TaskEvent event) const { return Read(m_data.sounds[Index(event)]); }
    void SetSound(TaskEvent event, int sound) { Write(m_data.sounds[Index(event)], sound); }

    SchedTime GetNextLaunch() const { return Read(m_data.nextLaunch); }
    SchedTime GetLastLaunched() const { return Read(m_data.lastLaunched); }
    void SetLastLaunched(SchedTime time) { Write(m_data.lastLaunched, time); }
    RunState GetRunState() const { return Read(m_data.runState); }
    void SetRunState(RunState state) { Write(m_data.runState, state); }
    TaskStatus GetStatus() const { return Read(m_data.status); }
    void SetStatus(TaskStatus status) { Write(m_data.status, status); }
    int GetLastDuration() const { return Read(m_data.lastDuration); }
    void SetLastDuration(int seconds) { Write(m_data.lastDuration, seconds); }

    /// When the current run or wait began, or kNever.
    SchedTime GetRunStart() const { return Read(m_runStart); }
    void SetRunStart(SchedTime time) { Write(m_runStart, time); }
    /// The engine leaves a task alone while it is being edited.
    bool IsBeingEdited() const { return Read(m_beingEdited); }
    void SetBeingEdited(bool edited) { Write(m_beingEdited, edited); }
    bool IsReminderShown() const { return Read(m_reminderShown); }
    void SetReminderShown() { Write(m_reminderShown, true); }
    int GetImageIndex() const { return Read(m_imageIndex); }
    void SetImageIndex(int index) { Write(m_imageIndex, index); }

private:
    friend UnlockOwner<CSchedTask>;

    void Unlock() const { m_mutex.unlock(); }

    template <class Field>
    Field Read(const Field& field) const
    {
        const auto lock = Lock();
        return field;
    }

    template <class Field>
    void Write(Field& field, const Field& value)
    {
        const auto lock = Lock();
        field = value;
    }

    template <class Enum>
    static std::size_t Index(Enum value)
    {
        return static_cast<std::size_t>(value);
    }

    bool CreateKey();
    SchedTime FindLaunchAfter(SchedTime time) const;
    void SetNextLaunch(SchedTime next);

    mutable std::recursive_mutex m_mutex;
    CString m_name;
    CString m_script;
    CString m_folder;
    CSchedSets m_sets;
    TaskData m_data;
    CRegKey m_key;
    bool m_deleted = false;
    bool m_beingEdited = false;
    bool m_reminderShown = false;
    int m_imageIndex = kUnresolvedImage;
    SchedTime m_runStart = kNever;
};

/// A task lives until the last of the document, its runner and the views has let go of it.
using TaskPtr = std::shared_ptr<CSchedTask>;
