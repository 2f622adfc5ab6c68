/*
 * Checks the wording of a task's status, schedule and next launch, and the reading and writing of
 * clock times. The task tests build a CSchedTask by hand and pass in a fixed June time as the
 * present, so durations and day names do not depend on the real clock. The clock test needs no
 * task and sends the same inputs through three formats.
 */
#include "model/TaskTexts.h"

#include "../SchedTestSupport.h"
#include "model/ClockText.h"
#include "res/SchedIds.h"

namespace {

using TaskTexts = SchedProfileTest;

TEST_F(TaskTexts, StatusTellsStateReasonAndDuration)
{
    using enum RunState;
    CSchedule schedule;
    // The description holds printf conversions and must reach the text unchanged, so it may not be
    // used as a format string.
    const SemaphoreId semaphore = schedule.AddSemaphore("%s%n 100%");
    const SchedTime now = June(3, 10, 0);
    // One number of seconds serves as both the running time and the last duration. 125 reads as 2
    // Min. while the task runs but as 2 Min. 5 Sec. once it has completed, and 450 with an exit
    // code drops its 30 seconds. Zero seconds still count as 1 Sec.
    const struct {
        RunState state;
        TaskStatus status;
        int seconds;
        const char* text;
    } cases[] = {
        {Running, {}, 59, "Running"},
        {Running, {}, 125, "Running for 2 Min."},
        {Completed, {}, 0, "Completed successfully after 1 Sec."},
        {Completed, {}, 125, "Completed successfully after 2 Min. 5 Sec."},
        {Completed, {kNoStatus, 0xFFFFFFFF}, 450, "Completed with exit code -1 after 7 Min."},
        {Completed, {IDS_STATUS_MESSAGE_CANCELED, 1}, 9, "Message canceled"},
        {Waiting, {IDS_STATUS_WAITING_FOR_SEMAPHORE, semaphore}, 60, "Waiting for 1 Min. for Semaphore \"%s%n 100%\""},
        {Waiting, {IDS_STATUS_WAITING_FOR_SEMAPHORE, 5}, 0, "Waiting for Semaphore \"???\""},
        {Waiting, {IDS_STATUS_WAITING_FOR_IDLE, 5}, 60, "Waiting for 5 more minutes of idle time"},
        {Idle, {IDS_STATUS_WAITING_FOR_POWER}, 60, "Waiting until power supply is connected"},
        {Failed, {IDS_ASK_RUN}, 0, "Failed"},
        {Idle, {IDS_ASK_RUN}, 0, ""},
    };
    for (const auto& [state, status, seconds, text] : cases) {
        CSchedTask task;
        task.SetKind(TaskKind::Program);
        task.SetRunState(state);
        task.SetStatus(status);
        task.SetRunStart(now - seconds);
        task.SetLastDuration(seconds);
        EXPECT_STREQ(GetStatusText(task, schedule, now), text);
    }
}

TEST_F(TaskTexts, FlagsComeBeforeTheTimeOfTheNextLaunch)
{
    using enum TaskFlag;
    const SchedTime now = June(3, 9, 0);
    const CString time = FormatTimeOfDay(June(3, 10, 0));
    // Where flags are combined, the order of precedence shows: Disabled hides AtStartup, and
    // AtStartup hides AtEndOfSession.
    const std::tuple<TaskFlag, CString, CString> cases[] = {
        {None, "At least today at" + time, "Today at" + time},
        {Disabled | AtStartup, "Disabled", "Never"},
        {AtStartup | AtEndOfSession, "On Startup", "On Next Startup"},
        {AtFirstStartup, "On First Startup", "On Startup Tomorrow"},
        {AtEndOfSession | Continual, "As soon as possible", "On Shutdown"},
    };
    for (const auto& [flags, scheduled, next] : cases) {
        CSchedTask task;
        task.SetSets(MakeSets("0", "10"));
        task.SetFlag(flags, true);
        task.ComputeNextLaunch(now);
        EXPECT_STREQ(GetScheduleText(task, now), scheduled);
        EXPECT_STREQ(GetNextLaunchText(task, now), next);
    }
}

TEST(ClockText, ReadsWhatItWritesAndRefusesTheRest)
{
    for (const ClockFormat& format : {ClockFormat{}, ClockFormat{true}, ClockFormat{true, "a. m.", "p. m."}}) {
        for (int hour = 0; hour < kHoursPerDay; ++hour)
            EXPECT_EQ(format.Parse(format.Format({hour, 5})), (ClockTime{hour, 5})) << format.Format({hour, 5}).Str();
        // All three formats accept these, so AM and PM are understood even by the format that
        // writes "a. m." and "p. m.".
        for (const char* text : {"19:05", " 7 : 5 pm ", "07:05PM"})
            EXPECT_EQ(format.Parse(text), (ClockTime{19, 5})) << text;
        EXPECT_EQ(format.Parse("12:30 AM"), (ClockTime{0, 30}));
        // With a mark the hour must lie in 1 to 12, so 13 PM and 0 AM fail, and so do a sign and
        // letters after the mark.
        for (const char* text : {"", "7", "7:", "7.05", "7:60", "24:00", "13:00 PM", "0:30 AM", "7:-0", "7:05 PMs"})
            EXPECT_FALSE(format.Parse(text)) << text;
    }
}

} // namespace
