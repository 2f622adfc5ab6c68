#include "model/SchedStore.h"

#include "../SchedTestSupport.h"
#include "framework/Path.h"
#include "model/DaylightImage.h"
#include "model/Schedule.h"

namespace {

using SchedStore = SchedProfileTest;

// clang-format off
const Bytes kData = {
    0xEF, 0xBE, 0xAD, 0x00,   0x90, 0x04,   0, 0,           // id, flags, unused
    1, 0, 0, 0,   2, 0, 0, 0,   3, 0, 0, 0,                 // program, minimised, daily
    0x00, 0x00, 0x40, 0x80,                                 // next launch, in March 2038
    5, 0, 0, 0,   6, 0, 0, 0,   7, 0, 0, 0,                 // reminder, keep trying, idle
    0x04, 0x03, 0x02, 0x31,   4, 0, 0, 0,                   // last launched, completed
    0x98, 0x75, 0, 0,   9, 0, 0, 0,   0x2C, 0x01, 0, 0,     // status, argument, duration
    10, 0, 0, 0,  0, 0, 0, 0,   11, 0, 0, 0,  1, 0, 0, 0,   // semaphores: condition, start
    12, 0, 0, 0,  0, 0, 0, 0,   13, 0, 0, 0,  1, 0, 0, 0,   // success, failure
    14, 0, 0, 0,  15, 0, 0, 0,  16, 0, 0, 0,  17, 0, 0, 0,  // Run After
    18, 0, 0, 0,  19, 0, 0, 0,  20, 0, 0, 0,  21, 0, 0, 0,  // sounds
};
const Bytes kSets = {
    0x01, 0x02, 0, 0, 0, 0, 0, 0x08,   0x00, 0x04, 0x80,    // minutes 0, 9, 59; hours 10, 23
    0x01, 0x00, 0x00, 0x80,   0x01, 0x08,   0x41,           // days 1, #; January, December; Sunday, Saturday
    0xF6, 0x07,                                             // 2038
};
// clang-format on

constexpr std::size_t kRunStateOffset = 40;

CRegKey WriteTaskKey(const char* keyName, const Bytes& data = kData)
{
    CRegKey key = CRegKey::Create(GetTasksSectionKey().Get(), keyName);
    key.WriteBinary("Data", data);
    key.WriteBinary("Sets", kSets);
    key.WriteString("Name", "Backup");
    key.WriteString("Script", "backup.exe /all");
    key.WriteString("Folder", "C:\\Work");
    return key;
}

TEST_F(SchedStore, ReadsEveryFieldOfATaskAndWritesTheSameBytes)
{
    CSchedTask task;
    ASSERT_TRUE(task.Load(WriteTaskKey("Task_00ADBEEF")));
    EXPECT_EQ(task.GetFlags(), TaskFlag::TrayIcon | TaskFlag::KeepTrying | TaskFlag::Confirm);
    EXPECT_EQ(std::tuple(task.GetKind(), task.GetShowMode(), task.GetScheduleKind(), task.GetRunState()),
              std::tuple(TaskKind::Program, ShowMode::Minimized, ScheduleKind::Daily, RunState::Completed));
    EXPECT_EQ(task.GetNextLaunch(), 0x80400000);
    EXPECT_EQ(task.GetLastLaunched(), 0x31020304);
    EXPECT_EQ(std::tuple(task.GetReminderMinutes(), task.GetKeepTryingMinutes(), task.GetIdleMinutes()),
              std::tuple(5, 6, 7));
    EXPECT_EQ(task.GetStatus(), (TaskStatus{30104, 9}));
    EXPECT_EQ(task.GetLastDuration(), 300);
    EXPECT_EQ(task.GetSemaphore(SemaphoreUse::OnStart), (SemaphorePair{11, true}));
    EXPECT_EQ(task.GetSemaphore(SemaphoreUse::OnSuccess), (SemaphorePair{12, false}));
    EXPECT_EQ(task.GetRunAfter(RunOutcome::Failure), (RunAfterPair{16, 17}));
    EXPECT_EQ(std::tuple(task.GetSound(TaskEvent::NotLaunched), task.GetSound(TaskEvent::Success)), std::tuple(19, 20));
    CSchedSets sets = MakeSets("0,9,59", "10,23", "1,#", "1,12");
    sets[SchedField::Weekday] = CSchedBitField(kDaysPerWeek);
    sets.ParseField(SchedField::Weekday, "0,6");
    sets.SetField(SchedField::Year, 2038);
    EXPECT_EQ(task.GetSets(), sets);

    CSchedTask copy;
    copy.Copy(task);
    ASSERT_TRUE(task.DeleteKey());
    ASSERT_TRUE(copy.Save());
    const CRegKey key = m_app.OpenProfileSection("Sheduled Tasks\\Task_00ADBEEF");
    EXPECT_EQ(key.ReadBinary("Data"), kData);
    EXPECT_EQ(key.ReadBinary("Sets"), kSets);
    EXPECT_EQ(key.ReadString("Name"), "Backup");
    EXPECT_EQ(key.ReadString("Script"), "backup.exe /all");
    EXPECT_EQ(key.ReadString("Folder"), "C:\\Work");
}

TEST_F(SchedStore, OffersEachCorruptKeyAndLoadsTheRest)
{
    Bytes running = kData;
    running[kRunStateOffset] = 2;
    WriteTaskKey("Task_1", Bytes(119));
    WriteTaskKey("Task_2").DeleteValue("Folder");
    WriteTaskKey("Task_3", running);
    WriteTaskKey("Task_4").WriteBinary("Sets", Bytes(21));
    CRegKey::Create(GetSemaphoresSectionKey().Get(), "Sem_1");

    int questions = 0;
    CSchedule schedule;
    schedule.LoadAll([&] { return ++questions < 4; });
    EXPECT_EQ(questions, 4);
    EXPECT_THAT(GetTasksSectionKey().GetSubKeyNames(), testing::ElementsAre("Task_3", "Task_4"));
    EXPECT_THAT(GetSemaphoresSectionKey().GetSubKeyNames(), testing::IsEmpty());
    ASSERT_EQ(schedule.GetTasks().size(), 1u);
    EXPECT_EQ(schedule.GetTasks()[0]->GetRunState(), RunState::Idle);
}

TEST_F(SchedStore, NewTasksGetKeysOfTheirOwnAndDeletedOnesStayDeleted)
{
    CSchedTask tasks[3];
    for (CSchedTask& task : tasks)
        ASSERT_TRUE(task.Save());
    ASSERT_TRUE(tasks[1].DeleteKey());
    EXPECT_TRUE(tasks[1].Save());
    EXPECT_THAT(GetTasksSectionKey().GetSubKeyNames(),
                testing::ElementsAre(MakeTaskKeyName(tasks[0].GetId()), MakeTaskKeyName(tasks[2].GetId())));
}

TEST_F(SchedStore, SkipNextSkipsExactlyOneLaunch)
{
    CSchedTask task;
    task.SetSets(MakeSets("15"));
    task.SetFlag(TaskFlag::SkipNext, true);
    task.ComputeNextLaunch(June(3, 9, 0));
    EXPECT_EQ(task.GetNextLaunch(), June(3, 10, 15));
    task.ComputeNextLaunch(June(3, 10, 15, 30));
    EXPECT_EQ(task.GetNextLaunch(), June(3, 11, 15));

    task.ScheduleOnce(June(3, 9, 0));
    task.SetFlag(TaskFlag::SkipNext, true);
    task.ComputeNextLaunch(June(4, 0, 0));
    EXPECT_EQ(task.GetNextLaunch(), kNever);
}

TEST_F(SchedStore, MessagesSplitAtTheFirstLineBreak)
{
    CSchedTask task;
    for (const auto& [text, name] : {std::pair{"one\r\ntwo\r\n3", "one"}, {"one", "one"}, {"\r\ntwo", ""}}) {
        task.SetMessageText(text);
        EXPECT_STREQ(task.GetName(), name);
        EXPECT_STREQ(task.GetMessageText(), text);
    }
}

TEST_F(SchedStore, SettingsKeepTheirLayoutAndKnowTheFirstStartOfADay)
{
    GetTasksSectionKey().WriteBinary("Data", Bytes(47, 9));
    CSchedSettings settings;
    settings.Load();
    EXPECT_TRUE(settings.RecordStart(June(3, 8, 0)));
    EXPECT_FALSE(settings.SetDaylight(6, 6));
    EXPECT_FALSE(settings.SetDaylight(6, 24));
    settings.SetAnimationOn(false);
    settings.SetGridInterval(0);
    settings.SetWeekViewLimit(150);
    settings.SetTrayClick(TrayClick::Double);
    ASSERT_TRUE(settings.Save());

    Bytes expected;
    ByteWriter writer(expected);
    for (const SchedTime word : std::initializer_list<SchedTime>{6, 17, 60, 1, 0, 7, 1, 30, 60, 150, June(3, 0, 0), 1})
        writer.WriteU32(static_cast<std::uint32_t>(word));
    EXPECT_EQ(GetTasksSectionKey().ReadBinary("Data"), expected);

    CSchedSettings restarted;
    restarted.Load();
    EXPECT_EQ(restarted.GetWeekViewLimit(), 150);
    EXPECT_FALSE(restarted.RecordStart(June(3, 23, 59)));
    EXPECT_TRUE(restarted.RecordStart(June(4, 0, 0)));
}

TEST_F(SchedStore, SemaphoresAreSharedWithOtherProgramsAndRemembered)
{
    const auto takeAll = [](const UniqueKernelObject& semaphore) {
        int count = 0;
        while (WaitForSingleObject(semaphore.Get(), 0) == WAIT_OBJECT_0)
            ++count;
        return count;
    };
    SemaphoreId id = kNoSemaphore;
    {
        CSchedule schedule;
        id = schedule.AddSemaphore("Ready");
        const SemaphorePtr semaphore = schedule.FindSemaphore(id);
        ASSERT_TRUE(semaphore);
        const UniqueKernelObject outside(OpenSemaphoreA(SEMAPHORE_ALL_ACCESS, FALSE, MakeSemaphoreKeyName(id)));
        ASSERT_TRUE(outside);
        EXPECT_FALSE(semaphore->IsOn());

        semaphore->SetState(true);
        semaphore->SetState(true);
        EXPECT_TRUE(semaphore->IsOn());
        EXPECT_EQ(takeAll(outside), 1);
        EXPECT_FALSE(semaphore->IsOn());
        ReleaseSemaphore(outside.Get(), 2, nullptr);
        semaphore->SetState(false);
        EXPECT_EQ(takeAll(outside), 0);

        ReleaseSemaphore(outside.Get(), 1, nullptr);
        const UniqueKernelObject mutex(CreateMutexA(nullptr, FALSE, "taken"));
        EXPECT_FALSE(semaphore->SetExternalName("taken"));
        EXPECT_EQ(schedule.AddSemaphore("Refused", "taken"), kNoSemaphore);
        EXPECT_TRUE(semaphore->SetExternalName("renamed"));
        EXPECT_TRUE(semaphore->IsOn());
    }
    const CRegKey key = m_app.OpenProfileSection(FormatText("Semaphores\\Sem_%08X", id));
    EXPECT_EQ(key.ReadBinary("State"), (Bytes{1, 0, 0, 0}));
    EXPECT_EQ(ByteReader(key.ReadBinary("Key").value()).ReadU32(), id);
    EXPECT_EQ(key.ReadString("Name"), "renamed");
    EXPECT_EQ(key.ReadString("Description"), "Ready");

    CSchedule restarted;
    restarted.LoadAll([] { return false; });
    ASSERT_EQ(restarted.GetSemaphores().size(), 1u);
    EXPECT_TRUE(restarted.FindSemaphore(id)->IsOn());
    EXPECT_TRUE(restarted.RemoveSemaphore(id));
    EXPECT_THAT(GetSemaphoresSectionKey().GetSubKeyNames(), testing::IsEmpty());
}

TEST_F(SchedStore, BuiltInSoundsComeBackButKeepTheUsersFiles)
{
    const auto readFile = [](int sound) {
        const CString path = FormatText("AppEvents\\Schemes\\Apps\\RERodedudar\\RERodedudarSound%d\\.current", sound);
        return CRegKey::Open(HKEY_CURRENT_USER, path).ReadString(nullptr).value_or("none").Str();
    };
    RegisterDefaultSounds();
    ASSERT_TRUE(WriteSoundEvent(kSuccessSound, "Mine", "C:\\mine.wav"));
    ASSERT_TRUE(WriteSoundEvent(kSuccessSound, "Renamed"));
    ASSERT_TRUE(DeleteSoundEvent(kLaunchSound));
    EXPECT_EQ(readFile(kLaunchSound), "none");

    RegisterDefaultSounds();
    EXPECT_EQ(readFile(kLaunchSound), ProgramPath("AtStart.wav"));
    EXPECT_EQ(readFile(kSuccessSound), "C:\\mine.wav");
    EXPECT_EQ(CRegKey::Open(HKEY_CURRENT_USER, "AppEvents\\EventLabels\\RERodedudarSound5").ReadString(nullptr),
              "Renamed");

    ASSERT_TRUE(DeleteSoundEvent(kSuccessSound));
    RegisterDefaultSounds();
    for (int sound = kDayChime; sound < kFirstUserSound; ++sound)
        EXPECT_TRUE(TestPathExists(readFile(sound))) << readFile(sound);
}

TEST(DaylightImage, FollowsTheSun)
{
    const CSchedSettings settings;
    const int cases[][3] = {{5, 58, 4}, {5, 59, 3},  {6, 19, 3},  {6, 20, 2},  {6, 58, 1}, {6, 59, 0},
                            {12, 0, 0}, {16, 59, 1}, {17, 20, 2}, {17, 58, 3}, {17, 59, 4}};
    for (const auto [hour, minute, image] : cases)
        EXPECT_EQ(GetMainIconImage(settings, {.hour = hour, .minute = minute}, false), image) << hour << ':' << minute;
    EXPECT_EQ(GetMainIconImage(settings, {.hour = 12}, false, 0), 5);
    EXPECT_EQ(GetMainIconImage(settings, {.hour = 23}, true, 3), 25);
}

} // namespace
