/*
 * Runs the engine in a fake world, where the test sets the clock and answers the boxes. Start
 * comes back after the engine's first pass; PassAt then sets the time, makes one pass and waits
 * until no task is running. A run whose box is left open with kAway would keep PassAt waiting, so
 * such a test calls RunPass itself. Tasks from AddTask are due at 10:00 every day, which the
 * expected times build on. The chime is tested by itself, with a clock that races ahead.
 */
#include "EngineFixture.h"

#include "engine/Chime.h"

#include <random>

namespace {

using SchedEngine = EngineFixture;
using testing::ElementsAre;

TEST_F(SchedEngine, LaunchesALateTaskOnlyWithinItsDeadline)
{
    // The deadline is four seconds short of the full time: 56 s of one minute without KeepTrying,
    // 296 s of 5 minutes with it. Without the flag the minutes are ignored. 0 minutes mean no
    // deadline: 40000 s late is 21:06:40, and the task still runs.
    const struct {
        TaskFlag flags;
        int keepTrying;
        int secondsLate;
        bool runs;
    } cases[] = {
        {TaskFlag::None, 5, 56, true},          {TaskFlag::None, 5, 57, false},
        {TaskFlag::KeepTrying, 5, 296, true},   {TaskFlag::KeepTrying, 5, 297, false},
        {TaskFlag::KeepTrying, 0, 40000, true},
    };
    Start();
    for (const auto& [flags, keepTrying, secondsLate, runs] : cases) {
        SCOPED_TRACE(secondsLate);
        // AddTask computes the next launch from the clock, so it must go back first, or the new
        // task would be due on the 4th. The tasks of earlier cases already are, and stay out of
        // the way.
        m_world.now = June(3, 9, 0);
        const TaskPtr task = AddTask(flags);
        task->SetKeepTryingMinutes(keepTrying);
        PassAt(June(3, 9, 59, 59));
        PassAt(June(3, 10, 0) + secondsLate);
        EXPECT_EQ(task->GetLastLaunched(), runs ? m_world.Now() : kNever);
        EXPECT_EQ(task->GetNextLaunch(), June(4, 10, 0));
    }
}

TEST_F(SchedEngine, AsksAboutMissedAndConfirmedTasks)
{
    Start();
    const TaskPtr task = AddTask(TaskFlag::NotifyIfMissed | TaskFlag::Confirm);
    m_world.answer = IDYES;
    // 7 s late still counts as on time, so only the confirmation is asked. On the 4th, 10:02 is
    // 120 s late and past the deadline, and the question about the missed run takes the place of
    // the confirmation.
    PassAt(June(3, 10, 0, 7));
    PassAt(June(4, 10, 2));
    EXPECT_THAT(m_world.GetBoxes(), ElementsAre("It's 10:00 AM.\nDo you wish to run \"Job\"?",
                                                "\"Job\", which was scheduled to run today at 10:00 AM\ndid not start "
                                                "on time.  Would you like to run it now?"));
    EXPECT_EQ(task->GetRunState(), RunState::Completed);
}

TEST_F(SchedEngine, LeavesAloneWhatIsSuspendedEditedDisabledOrRunning)
{
    Start();
    // KeepTrying leaves the task due until 10:02, so that only the state under test holds it back
    // at each pass.
    const TaskPtr task = AddTask(TaskFlag::KeepTrying);
    m_engine.SetEngineState(EngineState::Suspended);
    PassAt(June(3, 10, 0));
    m_engine.SetEngineState(EngineState::Running);
    task->SetBeingEdited(true);
    PassAt(June(3, 10, 1));
    task->SetBeingEdited(false);
    task->SetFlag(TaskFlag::Disabled, true);
    PassAt(June(3, 10, 2));
    EXPECT_EQ(task->GetLastLaunched(), kNever);

    task->SetFlag(TaskFlag::Disabled, false);
    task->SetKind(TaskKind::Message);
    // The box stays open, so the run that starts at 10:02 does not end. The pass on the 4th only
    // moves the next launch to the 5th, and RunTaskNow starts nothing.
    m_world.answer = FakeEnvironment::kAway;
    m_engine.RunPass();
    m_world.now = June(4, 10, 0);
    m_engine.RunPass();
    m_engine.RunTaskNow(task);
    EXPECT_EQ(task->GetLastLaunched(), June(3, 10, 2));
    EXPECT_EQ(task->GetNextLaunch(), June(5, 10, 0));
}

TEST_F(SchedEngine, ConditionsHoldATaskBackUntilASemaphoreWakesIt)
{
    Start();
    // Power, idle time and semaphore are checked in this order, and the status names the first
    // that fails. Each later pass finds one obstacle fewer, while the run start stays at 10:00,
    // when the wait began.
    const TaskPtr task = AddTask(TaskFlag::KeepTrying | TaskFlag::NotOnBatteries | TaskFlag::OnlyWhenIdle);
    task->SetIdleMinutes(5);
    const SemaphoreId semaphore = AddSemaphore(*task, SemaphoreUse::Condition)->GetId();
    m_world.onBatteries = true;
    PassAt(June(3, 10, 0));
    EXPECT_EQ(task->GetStatus(), TaskStatus{IDS_STATUS_WAITING_FOR_POWER});
    m_world.onBatteries = false;
    PassAt(June(3, 10, 1));
    EXPECT_EQ(task->GetStatus(), (TaskStatus{IDS_STATUS_WAITING_FOR_IDLE, 5}));
    m_world.idleMinutes = 5;
    PassAt(June(3, 10, 2));
    EXPECT_EQ(task->GetStatus(), (TaskStatus{IDS_STATUS_WAITING_FOR_SEMAPHORE, semaphore}));
    EXPECT_EQ(task->GetRunState(), RunState::Waiting);
    EXPECT_EQ(task->GetRunStart(), June(3, 10, 0));

    const TaskPtr setter = AddTask();
    setter->SetSemaphore(SemaphoreUse::OnSuccess, {semaphore, true});
    // No pass is asked for after this: turning the semaphore on must itself wake the engine.
    m_engine.RunTaskNow(setter);
    EXPECT_SOON_EQ(task->GetRunState(), RunState::Completed);
}

TEST_F(SchedEngine, AWaitThatRunsOutFails)
{
    Start();
    const TaskPtr task = AddTask();
    AddSemaphore(*task, SemaphoreUse::Condition);
    const SemaphorePtr failure = AddSemaphore(*task, SemaphoreUse::OnFailure);
    const TaskPtr orphan = AddTask();
    orphan->SetSemaphore(SemaphoreUse::Condition, {1});
    PassAt(June(3, 10, 0));
    // 60 s late is over the 56 s allowed without KeepTrying, so the wait ends as a failure, which
    // turns on the OnFailure semaphore.
    PassAt(June(3, 10, 1));
    EXPECT_EQ(task->GetRunState(), RunState::Failed);
    EXPECT_EQ(task->GetStatus(), TaskStatus{IDS_STATUS_MISSED});
    EXPECT_EQ(task->GetNextLaunch(), June(4, 10, 0));
    EXPECT_TRUE(failure->IsOn());
    EXPECT_EQ(orphan->GetRunState(), RunState::Completed);
}

TEST_F(SchedEngine, StartupTasksRunOnceEvenIfHeldBack)
{
    // The tasks must be in the schedule before Start, whose first pass launches them at 9:00.
    // Their daily time does not count: the pass at 10:00 leaves the earlier launches as they are.
    const TaskPtr always = AddTask(TaskFlag::AtStartup);
    const TaskPtr first = AddTask(TaskFlag::AtFirstStartup);
    const TaskPtr held = AddTask(TaskFlag::AtStartup | TaskFlag::NotOnBatteries);
    m_world.onBatteries = true;
    Start();
    PassAt(June(3, 9, 1));
    EXPECT_EQ(held->GetRunState(), RunState::Waiting);
    m_world.onBatteries = false;
    PassAt(June(3, 9, 2));
    PassAt(June(3, 10, 0));
    EXPECT_EQ(always->GetLastLaunched(), June(3, 9, 0));
    EXPECT_EQ(held->GetLastLaunched(), June(3, 9, 2));
    EXPECT_EQ(first->GetLastLaunched(), kNever);

    m_engine.StopEngine();
    Start(true);
    EXPECT_EQ(first->GetLastLaunched(), June(3, 10, 0));
}

TEST_F(SchedEngine, AContinualTaskStartsAgainWhenItEnds)
{
    // IDOK closes each box at once, so the run ends and the next begins without a pass from the
    // test.
    AddTask(TaskFlag::Continual)->SetKind(TaskKind::Message);
    ASSERT_TRUE(m_engine.StartEngine(false));
    EXPECT_SOON(m_world.GetBoxes().size() >= 3);
}

TEST_F(SchedEngine, RemindersComeOnceAndOneAtATime)
{
    Start();
    const TaskPtr program = AddTask(TaskFlag::Reminder);
    const TaskPtr held = AddTask(TaskFlag::Reminder | TaskFlag::NotOnBatteries);
    const TaskPtr message = AddTask(TaskFlag::Reminder);
    message->SetKind(TaskKind::Message);
    AddTask(TaskFlag::Reminder)->SetReminderMinutes(0);
    m_world.onBatteries = true;
    // The program's reminder stays open, and the message's has to wait for it. The task held back
    // by the batteries and the one with 0 minutes get none, and the pass at 9:59:30 repeats none.
    m_world.answer = FakeEnvironment::kAway;
    PassAt(June(3, 9, 58, 59));
    PassAt(June(3, 9, 59));
    ASSERT_SOON(m_world.GetBoxes().size() == 1);
    EXPECT_FALSE(message->IsReminderShown());
    m_world.answer = IDOK;
    ASSERT_SOON(m_world.GetBoxes().size() == 2);
    PassAt(June(3, 9, 59, 30));
    m_engine.StopEngine();
    EXPECT_THAT(m_world.GetBoxes(), ElementsAre("The program  \"Job\"\n will be run today at 10:00 AM",
                                                "The message \"Job\"\n will be displayed today at 10:00 AM"));
    EXPECT_EQ(held->GetRunState(), RunState::Idle);
}

TEST_F(SchedEngine, ASlowEndOfSessionTaskRefusesOnce)
{
    Start();
    const TaskPtr slow = AddTask(TaskFlag::AtEndOfSession);
    slow->SetKind(TaskKind::Message);
    m_world.answer = FakeEnvironment::kAway;
    // True asks to put off the end of the session. The engine waits on the test's thread here,
    // which moves the clock: it gives the open box 15 s.
    EXPECT_TRUE(m_engine.RunEndOfSessionTasks());
    EXPECT_EQ(m_world.now, June(3, 9, 0, 15));
    EXPECT_TRUE(m_engine.IsEngineState(EngineState::Suspended));
    m_engine.ResumeSession();
    m_engine.ResumeSession();
    EXPECT_TRUE(m_engine.IsEngineState(EngineState::Running));
    // The box is still open, yet the second request is not refused, and the message is not started
    // again.
    EXPECT_FALSE(m_engine.RunEndOfSessionTasks());

    const SemaphorePtr failure = AddSemaphore(*slow, SemaphoreUse::OnFailure);
    // With the session ending, StopEngine cuts the run short without treating it as a failure, so
    // the semaphore stays off.
    m_engine.SetSessionEnding();
    m_engine.StopEngine();
    EXPECT_EQ(m_world.GetBoxes().size(), 1u);
    EXPECT_FALSE(failure->IsOn());
}

TEST_F(SchedEngine, ACancelledLogOffLeavesThingsAsTheyWere)
{
    Start();
    const TaskPtr task = AddTask(TaskFlag::AtEndOfSession | TaskFlag::NotOnBatteries);
    m_world.onBatteries = true;
    // The engine was suspended before the log-off, so ResumeSession must not set it running. The
    // task held back by the batteries returns to Idle, and runs at the next log-off although the
    // engine is still suspended.
    m_engine.SetEngineState(EngineState::Suspended);
    EXPECT_FALSE(m_engine.RunEndOfSessionTasks());
    m_engine.ResumeSession();
    EXPECT_TRUE(m_engine.IsEngineState(EngineState::Suspended));
    EXPECT_EQ(task->GetRunState(), RunState::Idle);

    m_world.onBatteries = false;
    m_engine.RunEndOfSessionTasks();
    EXPECT_NE(task->GetLastLaunched(), kNever);
}

TEST_F(SchedEngine, RefusedThreadsAreFailures)
{
    m_world.refuseThreads = true;
    EXPECT_FALSE(m_engine.StartEngine(false));
    m_world.refuseThreads = false;
    Start();
    const TaskPtr task = AddTask();
    m_world.refuseThreads = true;
    // The next launch moves on although the run failed, so later passes on this day do not try
    // again.
    PassAt(June(3, 10, 0));
    EXPECT_EQ(task->GetRunState(), RunState::Failed);
    EXPECT_EQ(task->GetNextLaunch(), June(4, 10, 0));
}

TEST_F(SchedEngine, SurvivesAStormOfStartsEditsAndDeletes)
{
    std::mt19937 random(1);
    const SemaphoreId semaphore = m_schedule.AddSemaphore("Shared");
    for (int session = 0; session < 10; ++session) {
        ASSERT_TRUE(m_engine.StartEngine(true));
        for (int step = 0; step < 200; ++step) {
            while (m_schedule.GetTasks().size() < 8)
                AddTask(random() % 4 == 0 ? TaskFlag::Continual : TaskFlag::Reminder);
            const std::vector<TaskPtr> tasks = m_schedule.GetTasks();
            const auto any = [&] { return tasks[random() % tasks.size()]; };
            const TaskPtr task = any();
            // 0 is kAway, 1 is IDOK and 2 is IDCANCEL, so boxes are left open, accepted or
            // cancelled.
            m_world.answer = random() % 3;
            switch (random() % 6) {
            case 0:
                m_engine.CancelRun(*task);
                ASSERT_TRUE(m_schedule.RemoveTask(task));
                break;
            case 1:
                m_world.now += kSecondsPerHour;
                m_engine.RunPass();
                break;
            case 2:
            case 3: {
                // ApplyEdit gets the task as it was before and after the edit, and so can tell the
                // changes from what a run does meanwhile. any() may pick the task itself, so tasks
                // can come to start themselves or each other in circles.
                CSchedTask before;
                before.Copy(*task);
                CSchedTask edited;
                edited.Copy(before);
                edited.SetKind(random() % 2 ? TaskKind::Message : TaskKind::Program);
                edited.SetRunAfter(RunOutcome::Success, {any()->GetId(), 0});
                edited.SetRunAfter(RunOutcome::Failure, {any()->GetId(), static_cast<int>(random() % 2)});
                edited.SetSemaphore(static_cast<SemaphoreUse>(random() % 4), {semaphore, random() % 2 == 0});
                task->ApplyEdit(before, edited);
                ASSERT_TRUE(task->Save());
                break;
            }
            default:
                m_engine.RunTaskNow(task);
            }
        }
        // Nobody answers the boxes now, so StopEngine has to end the runs that are waiting for
        // one.
        m_world.answer = FakeEnvironment::kAway;
        m_engine.StopEngine();
        EXPECT_TRUE(std::ranges::none_of(m_schedule.GetTasks(), &CSchedTask::IsRunning));
    }

    // A run that saved its task after the removal would leave a key too many, and this second
    // schedule, read from the registry, would be larger.
    CSchedule stored;
    stored.LoadAll([] {
        ADD_FAILURE() << "a key is corrupt";
        return false;
    });
    EXPECT_EQ(stored.GetTasks().size(), m_schedule.GetTasks().size());
}

/// Every wait passes at once, until an hour and a half have gone by.
class RacingEnvironment : public FakeEnvironment {
public:
    // True tells the caller to stop. The clock starts at 9:00 and normally ends the loop after
    // 10:30; the limit of 1000 waits ends one whose waits are too short to get there.
    bool Wait(const CEvent&, int seconds) override
    {
        now += seconds;
        return ++waits > 1000 || now > June(3, 10, 30);
    }

    void PostCommand(UINT command) override { commands.emplace_back(command, now); }

    int waits = 0;
    std::vector<std::pair<UINT, SchedTime>> commands;
};

TEST(Chime, SoundsBeforeTheHourAndNeverSpins)
{
    const CEvent stop(CEvent::Reset::Manual);
    CSchedSettings settings;
    settings.SetAnimationOn(false);
    RacingEnvironment chiming;
    ChimeThreadProc(chiming, settings, stop);
    // 10:00 is the only full hour that the clock comes to, and its chime is posted 5 s ahead.
    EXPECT_THAT(chiming.commands, ElementsAre(std::pair(ID_CHIME, June(3, 9, 59, 55))));

    settings.SetAnimationOn(true);
    settings.SetChimesOn(false);
    RacingEnvironment silent;
    ChimeThreadProc(silent, settings, stop);
    // Getting past 10:30 takes over 5400 s, so fewer than 200 waits means more than 27 s for each
    // on average.
    EXPECT_LT(silent.waits, 200);
    ASSERT_EQ(silent.commands.size(), 4u);
    EXPECT_THAT(silent.commands[2], testing::Pair(ID_UPDATE_MAIN_ICON, June(3, 10, 0, 9)));
}

} // namespace
