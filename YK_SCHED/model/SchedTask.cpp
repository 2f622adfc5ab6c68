#include "model/SchedTask.h"

#include "framework/Path.h"
#include "model/SchedStore.h"

namespace {

constexpr char kDataValue[] = "Data";
constexpr char kSetsValue[] = "Sets";
constexpr char kNameValue[] = "Name";
constexpr char kScriptValue[] = "Script";
constexpr char kFolderValue[] = "Folder";

} // namespace

void CSchedTask::Copy(const CSchedTask& other)
{
    const std::scoped_lock lock(m_mutex, other.m_mutex);
    m_name = other.m_name;
    m_script = other.m_script;
    m_folder = other.m_folder;
    m_sets = other.m_sets;
    m_data = other.m_data;
}

void CSchedTask::ApplyEdit(const CSchedTask& before, const CSchedTask& edited)
{
    const auto lock = Lock();
    const TaskData live = m_data;
    const bool isRunning = IsRunning();
    const TaskFlag changed = before.GetFlags() ^ edited.GetFlags();
    Copy(edited);
    m_data.flags = (live.flags & ~changed) | (m_data.flags & changed);
    m_data.lastLaunched = live.lastLaunched;
    m_data.lastDuration = live.lastDuration;
    m_data.runState = isRunning ? live.runState : RunState::Idle;
    m_data.status = {};
}

bool CSchedTask::Load(CRegKey key)
{
    const auto data = ReadRegBinary(key, kDataValue, TaskData::kStoredSize);
    const auto sets = ReadRegBinary(key, kSetsValue, CSchedSets::kStoredSize);
    const auto name = ReadRegString(key, kNameValue);
    const auto script = ReadRegString(key, kScriptValue);
    const auto folder = ReadRegString(key, kFolderValue);
    if (!data || !sets || !name || !script || !folder)
        return false;

    const auto lock = Lock();
    m_data = TaskData::Decode(*data);
    m_sets = CSchedSets::Decode(*sets);
    m_name = *name;
    m_script = *script;
    m_folder = *folder;
    m_key = std::move(key);
    if (IsRunning())
        m_data.runState = RunState::Idle;
    return true;
}

bool CSchedTask::Save()
{
    const auto lock = Lock();
    if (m_deleted)
        return true;
    return (m_key || CreateKey()) && WriteRegBinary(m_key, kDataValue, m_data.Encode()) &&
           WriteRegBinary(m_key, kSetsValue, m_sets.Encode()) && WriteRegString(m_key, kNameValue, m_name) &&
           WriteRegString(m_key, kScriptValue, m_script) && WriteRegString(m_key, kFolderValue, m_folder);
}

bool CSchedTask::CreateKey()
{
    const CRegKey section = GetTasksSectionKey();
    if (!section)
        return false;
    const TaskId id = m_data.id != kNoTask ? m_data.id : FindFreeId(section, MakeTaskKeyName);
    if (id == kNoTask)
        return false;
    m_key = CRegKey::Create(section.Get(), MakeTaskKeyName(id));
    if (m_key)
        m_data.id = id;
    return static_cast<bool>(m_key);
}

bool CSchedTask::SaveData() const
{
    const auto lock = Lock();
    return !m_key || WriteRegBinary(m_key, kDataValue, m_data.Encode());
}

bool CSchedTask::DeleteKey()
{
    const auto lock = Lock();
    if (m_key && !GetTasksSectionKey().DeleteTree(MakeTaskKeyName(m_data.id)))
        return false;
    m_key = {};
    m_deleted = true;
    return true;
}

void CSchedTask::ComputeNextLaunch(SchedTime now)
{
    const auto lock = Lock();
    SetNextLaunch(HasFlag(TaskFlag::SessionEvents) ? kNever : FindLaunchAfter(now));
}

SchedTime CSchedTask::FindLaunchAfter(SchedTime time) const
{
    return HasFlag(TaskFlag::Continual) ? time + kSecondsPerMinute : m_sets.NextAfter(time);
}

void CSchedTask::SetNextLaunch(SchedTime next)
{
    if (HasFlag(TaskFlag::SkipNext) && !HasFlag(TaskFlag::SessionEvents)) {
        next = next == kNever ? kNever : FindLaunchAfter(next);
        SetFlag(TaskFlag::SkipNext, false);
    }
    m_data.nextLaunch = next;
    if (m_data.runState == RunState::Waiting)
        m_data.runState = RunState::Idle;
    m_reminderShown = false;
}

void CSchedTask::ScheduleOnce(SchedTime time)
{
    const auto lock = Lock();
    m_sets = {};
    m_sets.SetFromTime(time);
    m_data.scheduleKind = ScheduleKind::None;
    SetFlag(TaskFlag::Disabled | TaskFlag::Boot, false);
    // Searching from the minute itself finds the right one of two that the wall clock shows alike.
    SetNextLaunch(m_sets.NextOccurrence(time));
}

bool CSchedTask::IsRunning() const
{
    const RunState state = GetRunState();
    return state == RunState::Starting || state == RunState::Running;
}

void CSchedTask::SetFlag(TaskFlag flags, bool on)
{
    const auto lock = Lock();
    m_data.flags = on ? m_data.flags | flags : m_data.flags & ~flags;
}

CString CSchedTask::GetMessageText() const
{
    const auto lock = Lock();
    return m_name + m_script;
}

void CSchedTask::SetMessageText(const CString& text)
{
    const auto lock = Lock();
    const int lineEnd = text.Find('\r');
    m_name = lineEnd == CString::kNotFound ? text : text.Left(lineEnd);
    m_script = text.Mid(m_name.GetLength());
}

CString CSchedTask::GetWorkingFolder() const
{
    const CString folder = GetFolder().Trim("\"");
    return folder.IsEmpty() ? TemporaryFolder() : folder;
}
