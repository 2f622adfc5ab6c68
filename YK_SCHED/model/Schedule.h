#pragma once

#include "model/SchedSemaphore.h"
#include "model/SchedTask.h"

#include <functional>

/// All tasks and semaphores, in the order in which they were loaded or added.
///
/// Its lock is the document lock. Every operation takes it; the engine holds it for a whole pass. It comes before any
/// task's lock, and nobody waits for a thread or for the user while holding either.
class CSchedule {
public:
    /// Waits for the document lock. A thread that holds it may take it again.
    [[nodiscard]] HeldLock<CSchedule> Lock() const
    {
        m_mutex.lock();
        return HeldLock<CSchedule>(this);
    }

    /// Reads the semaphores and the tasks. Each corrupt key is deleted if `askToDeleteCorrupt` says so.
    void LoadAll(const std::function<bool()>& askToDeleteCorrupt);

    /// A snapshot, which may be walked without the lock.
    std::vector<TaskPtr> GetTasks() const;
    TaskPtr FindTask(TaskId id) const;
    bool Contains(const TaskPtr& task) const;
    void AddTask(TaskPtr task);
    /// Removes a task from the registry and, if that succeeds, from the list.
    [[nodiscard]] bool RemoveTask(const TaskPtr& task);

    /// A snapshot, which may be walked without the lock.
    std::vector<SemaphorePtr> GetSemaphores() const;
    SemaphorePtr FindSemaphore(SemaphoreId id) const;
    /// Stores a new semaphore that is Off. Answers kNoSemaphore when that fails.
    SemaphoreId AddSemaphore(const CString& description, const char* externalName = nullptr);
    [[nodiscard]] bool RemoveSemaphore(SemaphoreId id);

    // The first task that refers to a semaphore or a sound, if any does.
    TaskPtr FindUserOfSemaphore(SemaphoreId id) const;
    TaskPtr FindUserOfSound(int sound) const;

private:
    friend UnlockOwner<CSchedule>;

    void Unlock() const { m_mutex.unlock(); }

    mutable std::recursive_mutex m_mutex;
    std::vector<TaskPtr> m_tasks;
    std::vector<SemaphorePtr> m_semaphores;
};
