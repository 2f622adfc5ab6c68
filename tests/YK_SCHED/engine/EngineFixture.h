#pragma once

#include "../SchedTestSupport.h"
#include "engine/SchedEngine.h"
#include "res/SchedIds.h"
#include "support/Wait.h"

/// A world whose clock the test sets, and whose user gives the answer that the test has chosen.
class FakeEnvironment : public CSchedEnvironment {
public:
    /// As an answer: the box stays open until it is dismissed or another answer is chosen.
    static constexpr int kAway = 0;

    SchedTime Now() override { return now; }

    /// The engine's threads sleep until they are woken. Only the test's own waits move the clock.
    bool Wait(const CEvent& event, int seconds) override
    {
        if (GetCurrentThreadId() == m_testThread) {
            now += seconds;
            return event.Wait(1);
        }
        ++sleepers;
        event.Wait();
        --sleepers;
        return true;
    }

    std::unique_ptr<CWinThread> BeginThread(std::function<void()> work) override
    {
        return refuseThreads ? nullptr : AfxBeginThread(std::move(work));
    }

    bool IsOnBatteries() override { return onBatteries; }
    bool IsIdle(int minutes) override { return idleMinutes >= minutes; }

    std::optional<int> Ask(const CString& text, UINT, UINT, const CEvent& dismiss) override
    {
        Record(m_boxes, text.Str());
        while (answer == kAway) {
            if (dismiss.Wait(1))
                return std::nullopt;
        }
        return answer;
    }

    void Play(int sound) override { Record(m_sounds, sound); }
    void PostCommand(UINT) override {}

    std::vector<std::string> GetBoxes() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_boxes;
    }

    std::vector<int> TakeSounds()
    {
        const std::scoped_lock lock(m_mutex);
        return std::exchange(m_sounds, {});
    }

    std::atomic<SchedTime> now = June(3, 9, 0);
    std::atomic<int> answer = IDOK;
    std::atomic<bool> onBatteries = false;
    std::atomic<int> idleMinutes = 0;
    std::atomic<bool> refuseThreads = false;
    std::atomic<int> sleepers = 0;

private:
    template <class T>
    void Record(std::vector<T>& list, T entry)
    {
        const std::scoped_lock lock(m_mutex);
        list.push_back(std::move(entry));
    }

    const DWORD m_testThread = GetCurrentThreadId();
    mutable std::mutex m_mutex;
    std::vector<std::string> m_boxes;
    std::vector<int> m_sounds;
};

class EngineFixture : public SchedProfileTest {
protected:
    /// Returns once the first pass is over, so that the test decides when the others take place.
    void Start(bool isFirstStartupOfDay = false)
    {
        ASSERT_TRUE(m_engine.StartEngine(isFirstStartupOfDay));
        ASSERT_SOON(m_world.sleepers == 2);
    }

    /// A program task with an empty command line, which succeeds at once. It is due at 10:00 every day.
    TaskPtr AddTask(TaskFlag flags = TaskFlag::None)
    {
        const TaskPtr task = std::make_shared<CSchedTask>();
        task->SetKind(TaskKind::Program);
        task->SetName("Job");
        task->SetFolder(TestFolder());
        task->SetSets(MakeSets("0", "10"));
        task->SetFlag(flags, true);
        task->ComputeNextLaunch(m_world.now);
        EXPECT_TRUE(task->Save());
        m_schedule.AddTask(task);
        return task;
    }

    SemaphorePtr AddSemaphore(CSchedTask& task, SemaphoreUse use)
    {
        const SemaphoreId id = m_schedule.AddSemaphore("Flag");
        task.SetSemaphore(use, {id, true});
        return m_schedule.FindSemaphore(id);
    }

    void WaitForRuns()
    {
        ASSERT_TRUE(WaitFor([&] {
            const auto lock = m_schedule.Lock();
            return std::ranges::none_of(m_schedule.GetTasks(), &CSchedTask::IsRunning);
        }));
    }

    void PassAt(SchedTime time)
    {
        m_world.now = time;
        m_engine.RunPass();
        WaitForRuns();
    }

    void Run(const TaskPtr& task)
    {
        m_engine.RunTaskNow(task);
        WaitForRuns();
    }

    FakeEnvironment m_world;
    CSchedSettings m_settings;
    CSchedule m_schedule;
    CSchedEngine m_engine{m_schedule, m_settings, m_world};
};
