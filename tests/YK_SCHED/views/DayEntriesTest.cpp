/*
 * Checks the rows that the day and week lists are made of: launches, startup and shutdown entries,
 * free grid times, headers and separators. Tasks are built in memory and the present time is
 * passed in the options, so the results are fixed. ListDay is tested first, and ListWeek is then
 * checked for the days it covers and the rows it puts around them.
 */
#include "views/DayEntries.h"

#include "../SchedTestSupport.h"
#include "model/LocaleText.h"

namespace {

using enum EntryKind;

TaskPtr MakeTask(const CSchedSets& sets, TaskFlag flags = TaskFlag::None, const char* name = "")
{
    const TaskPtr task = std::make_shared<CSchedTask>();
    task->SetSets(sets);
    task->SetFlag(flags, true);
    task->SetName(name);
    return task;
}

TEST(DayEntries, TodayListsOnlyWhatIsStillToCome)
{
    const CSchedSets ten = MakeSets("0", "10");
    const std::vector tasks{MakeTask(ten, TaskFlag::None, "b"),      MakeTask(ten, TaskFlag::None, "a"),
                            MakeTask(ten, TaskFlag::Disabled),       MakeTask(ten, TaskFlag::AtStartup),
                            MakeTask(ten, TaskFlag::AtEndOfSession), MakeTask(ten, TaskFlag::Continual)};
    tasks[0]->SetRunState(RunState::Waiting);
    // At 10:00:20 the launch at 10:00 is over, so task "a" is missing today. The waiting and the
    // continual task stand at the next full minute, 10:01. The startup entry is left out today but
    // opens the next day.
    const EntryOptions options{.now = June(3, 10, 0, 20)};

    EXPECT_EQ(ListDay(tasks, June(3, 0, 0), options),
              (std::vector<DayEntry>{{June(3, 10, 1), Continual, tasks[5]},
                                     {June(3, 10, 1), Waiting, tasks[0]},
                                     {June(3, 23, 59), EndOfSession, tasks[4]}}));
    // Rows at the same time are ordered by kind and then by name, so "a" comes before "b" although
    // it was added later.
    EXPECT_EQ(ListDay(tasks, June(4, 0, 0), options),
              (std::vector<DayEntry>{{June(4, 0, 0), Startup, tasks[3]},
                                     {June(4, 0, 0), Continual, tasks[5]},
                                     {June(4, 10, 0), Launch, tasks[1]},
                                     {June(4, 10, 0), Launch, tasks[0]},
                                     {June(4, 23, 59), EndOfSession, tasks[4]}}));
}

TEST(DayEntries, TheGridFillsTheGapsAndTheLimitEndsATask)
{
    const TaskPtr task = MakeTask(MakeSets("*"));
    // The task is due every minute, but its second entry, 23:01, is marked as the last. The grid
    // then fills the free half hour at 23:30, while 23:00 is taken by a launch.
    EXPECT_EQ(ListDay({task}, June(3, 0, 0), {.now = June(3, 22, 59), .maxEntries = 2, .gridInterval = 30}),
              (std::vector<DayEntry>{
                  {June(3, 23, 0), Launch, task}, {June(3, 23, 1), LastListed, task}, {June(3, 23, 30), Grid}}));
    // Without a limit a full day has 24 * 60 = 1440 launches.
    EXPECT_EQ(ListDay({task}, June(4, 0, 0), {.now = June(3, 9, 0)}).size(), 24u * 60);
}

TEST(DayEntries, AWeekBeginsWithItsFirstDayOrToday)
{
    const TaskPtr task = MakeTask(MakeSets("0", "10", "3,9,10"));
    const auto headers = [&](int day, int firstWeekday, SchedTime now) {
        std::vector<int> days;
        for (const DayEntry& entry : ListWeek({task}, June(day, 0, 0), firstWeekday, {.now = now})) {
            // Keeps the header rows alone. The day counts from 0, hence the 1 added.
            if (entry.kind == DayHeader)
                days.push_back(ToWallTime(entry.time).day + 1);
        }
        return days;
    };
    // 9 June is a Sunday. With Monday first it ends the week of the 3rd, with Sunday first it
    // begins its own.
    EXPECT_EQ(headers(9, kMonday, June(1, 9, 0)), (std::vector{3, 9}));
    EXPECT_EQ(headers(9, kSunday, June(1, 9, 0)), (std::vector{9, 10}));
    // The week from 3 June contains today, the 5th, so it starts there and reaches the 11th, which
    // takes in the 9th and 10th.
    EXPECT_EQ(headers(6, kMonday, June(5, 9, 0)), (std::vector{9, 10}));

    std::vector<EntryKind> kinds;
    for (const DayEntry& entry : ListWeek({task}, June(3, 0, 0), kMonday, {.now = June(1, 9, 0)}))
        kinds.push_back(entry.kind);
    EXPECT_EQ(kinds, (std::vector{DayHeader, Blank, Launch, Separator, DayHeader, Blank, Launch}));
}

} // namespace
