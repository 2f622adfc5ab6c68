/*
 * Keeps the lists of tasks and semaphores in memory in step with their registry keys. LoadAll
 * fills both lists; after that, records are handed out as shared pointers, so one that has been
 * removed lives on for whoever still holds it. Removal deletes the registry key before the list
 * entry, so a failed deletion leaves the record in both places. The searches for a user of a
 * semaphore or sound walk a snapshot of the tasks.
 */
#include "model/Schedule.h"

#include "model/SchedStore.h"

#include <algorithm>

namespace {

// A record that fails to load is left out of the list whatever the answer is; the answer decides
// just whether its key is deleted as well. The question is put once for each such record.
template <class Record>
std::vector<std::shared_ptr<Record>> LoadSection(CRegKey section, const std::function<bool()>& askToDeleteCorrupt)
{
    std::vector<std::shared_ptr<Record>> records;
    for (const CString& name : section.GetSubKeyNames()) {
        auto record = std::make_shared<Record>();
        if (record->Load(CRegKey::Open(section.Get(), name, KEY_READ | KEY_WRITE)))
            records.push_back(std::move(record));
        else if (askToDeleteCorrupt())
            section.DeleteTree(name);
    }
    return records;
}

template <class Record>
std::shared_ptr<Record> FindById(const std::vector<std::shared_ptr<Record>>& records, std::uint32_t id)
{
    const auto found = std::ranges::find(records, id, &Record::GetId);
    // Id 0 stands for no task and no semaphore, so it finds nothing, even if a loaded record
    // should carry it.
    return id != 0 && found != records.end() ? *found : nullptr;
}

} // namespace

void CSchedule::LoadAll(const std::function<bool()>& askToDeleteCorrupt)
{
    // Both sections are read before the lock is taken, because the callback may wait for the user.
    // The two lists are then replaced under one lock, so that no other thread sees new semaphores
    // beside old tasks.
    auto semaphores = LoadSection<CSchedSemaphore>(GetSemaphoresSectionKey(), askToDeleteCorrupt);
    auto tasks = LoadSection<CSchedTask>(GetTasksSectionKey(), askToDeleteCorrupt);
    const auto lock = Lock();
    m_semaphores = std::move(semaphores);
    m_tasks = std::move(tasks);
}

std::vector<TaskPtr> CSchedule::GetTasks() const
{
    const auto lock = Lock();
    return m_tasks;
}

TaskPtr CSchedule::FindTask(TaskId id) const
{
    const auto lock = Lock();
    return FindById(m_tasks, id);
}

bool CSchedule::Contains(const TaskPtr& task) const
{
    const auto lock = Lock();
    return std::ranges::find(m_tasks, task) != m_tasks.end();
}

void CSchedule::AddTask(TaskPtr task)
{
    const auto lock = Lock();
    m_tasks.push_back(std::move(task));
}

bool CSchedule::RemoveTask(const TaskPtr& task)
{
    const auto lock = Lock();
    if (!task->DeleteKey())
        return false;
    // Erases by a copy, because `task` may refer to an element of m_tasks itself, which changes
    // while the elements are being moved up.
    std::erase(m_tasks, TaskPtr(task));
    return true;
}

std::vector<SemaphorePtr> CSchedule::GetSemaphores() const
{
    const auto lock = Lock();
    return m_semaphores;
}

SemaphorePtr CSchedule::FindSemaphore(SemaphoreId id) const
{
    const auto lock = Lock();
    return FindById(m_semaphores, id);
}

SemaphoreId CSchedule::AddSemaphore(const CString& description, const char* externalName)
{
    const auto semaphore = std::make_shared<CSchedSemaphore>();
    // The semaphore is created before the lock is taken, since no other thread can know it yet. If
    // that fails, the list stays as it was.
    if (!semaphore->Create(description, false, externalName))
        return kNoSemaphore;
    const auto lock = Lock();
    m_semaphores.push_back(semaphore);
    return semaphore->GetId();
}

bool CSchedule::RemoveSemaphore(SemaphoreId id)
{
    const auto lock = Lock();
    // FindSemaphore takes the lock a second time, which the recursive mutex allows. Holding it
    // from here to the end makes the lookup, the deletion and the erasure one step for other
    // threads.
    const SemaphorePtr semaphore = FindSemaphore(id);
    if (!semaphore || !semaphore->DeleteKey())
        return false;
    std::erase(m_semaphores, semaphore);
    return true;
}

TaskPtr CSchedule::FindUserOfSemaphore(SemaphoreId id) const
{
    using enum SemaphoreUse;
    // The document lock is free again once the snapshot is made, so a caller that acts on the
    // answer, such as by removing the semaphore, has to hold Lock() around both steps if the list
    // must not change in between.
    for (const TaskPtr& task : GetTasks()) {
        for (const SemaphoreUse use : {Condition, OnStart, OnSuccess, OnFailure}) {
            if (task->GetSemaphore(use).id == id)
                return task;
        }
    }
    return nullptr;
}

TaskPtr CSchedule::FindUserOfSound(int sound) const
{
    using enum TaskEvent;
    for (const TaskPtr& task : GetTasks()) {
        for (const TaskEvent event : {Launch, NotLaunched, Success, Failure}) {
            if (task->GetSound(event) == sound)
                return task;
        }
    }
    return nullptr;
}
