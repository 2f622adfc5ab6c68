#include "EngineFixture.h"

#include "framework/Path.h"
#include "model/SchedStore.h"

#include <shlobj.h>
#include <wrl/client.h>

namespace {

class TaskRunner : public EngineFixture {
protected:
    void SetUp() override { Start(); }

    std::string CopyChild(const char* path)
    {
        return WriteTestFile(path, ReadTestFile(ProgramPath("sched_child.exe")));
    }

    /// Runs a command line and answers the arguments that the child has noted in the folder.
    std::string RunAndReadArguments(const CString& commandLine, const std::string& folder)
    {
        const TaskPtr task = AddTask();
        task->SetScript(commandLine);
        task->SetFolder(MakeTestFolder(folder));
        Run(task);
        EXPECT_EQ(task->GetRunState(), RunState::Completed) << commandLine.Str();
        return TestPathExists(folder + "\\started.txt") ? ReadTestFile(folder + "\\started.txt") : "not started";
    }
};

enum class Actions { None, Start, Success, Failure };

struct OutcomeCase {
    const char* name;
    std::function<void(CSchedTask&)> setUp;
    int answer;
    RunState state;
    TaskStatus status;
    std::vector<int> sounds;
    Actions actions;
};

TEST_F(TaskRunner, EveryOutcomeHasItsStatusSoundsSemaphoresAndFollower)
{
    const auto program = [](CString line) { return [line](CSchedTask& task) { task.SetScript(line); }; };
    const auto message = [](CSchedTask& task) { task.SetKind(TaskKind::Message); };
    const auto confirmed = [](CSchedTask& task) { task.SetFlag(TaskFlag::Confirm, true); };
    const auto lostFolder = [](CSchedTask& task) {
        task.SetScript(ChildCommand("0"));
        task.SetFolder(TestPath("missing"));
    };
    using enum RunState;
    // clang-format off
    const OutcomeCase cases[] = {
        {"declined", confirmed, IDNO, Idle, {30094}, {3}, Actions::None},
        {"no folder", lostFolder, IDOK, Failed, {30095}, {}, Actions::Start},
        {"no program", program("missing.exe"), IDOK, Failed, {30096}, {4}, Actions::Start},
        {"exit 0", program(ChildCommand("0")), IDOK, Completed, {}, {3, 5}, Actions::Success},
        {"exit 3", program(ChildCommand("3")), IDOK, Completed, {0, 3}, {3, 6}, Actions::Failure},
        {"message, OK", message, IDOK, Completed, {30104}, {3, 5}, Actions::Success},
        {"message, Cancel", message, IDCANCEL, Completed, {30105, 1}, {3, 6}, Actions::Failure},
        {"empty line", program(""), IDOK, Completed, {}, {5}, Actions::Success},
    };
    // clang-format on
    for (const OutcomeCase& expected : cases) {
        SCOPED_TRACE(expected.name);
        const TaskPtr task = AddTask();
        expected.setUp(*task);
        const SemaphorePtr started = AddSemaphore(*task, SemaphoreUse::OnStart);
        const SemaphorePtr succeeded = AddSemaphore(*task, SemaphoreUse::OnSuccess);
        const SemaphorePtr failed = AddSemaphore(*task, SemaphoreUse::OnFailure);
        const TaskPtr onSuccess = AddTask(TaskFlag::Disabled);
        const TaskPtr onFailure = AddTask(TaskFlag::Disabled);
        onSuccess->SetSound(TaskEvent::Success, kNoSound);
        onFailure->SetSound(TaskEvent::Success, kNoSound);
        task->SetRunAfter(RunOutcome::Success, {onSuccess->GetId()});
        task->SetRunAfter(RunOutcome::Failure, {onFailure->GetId()});
        m_world.answer = expected.answer;
        PassAt(task->GetNextLaunch());

        CSchedTask stored;
        ASSERT_TRUE(stored.Load(CRegKey::Open(GetTasksSectionKey().Get(), MakeTaskKeyName(task->GetId()))));
        EXPECT_EQ(stored.GetRunState(), expected.state);
        EXPECT_EQ(stored.GetStatus(), expected.status);
        std::vector<int> sounds = m_world.TakeSounds();
        std::erase(sounds, kNoSound);
        EXPECT_EQ(sounds, expected.sounds);
        EXPECT_EQ(started->IsOn(), expected.actions != Actions::None);
        EXPECT_EQ(succeeded->IsOn(), expected.actions == Actions::Success);
        EXPECT_EQ(failed->IsOn(), expected.actions == Actions::Failure);
        EXPECT_EQ(onSuccess->GetLastLaunched() != kNever, expected.actions == Actions::Success);
        EXPECT_EQ(onFailure->GetLastLaunched() != kNever, expected.actions == Actions::Failure);
        ASSERT_TRUE(m_schedule.RemoveTask(task));
    }
}

TEST_F(TaskRunner, CancellingEndsOnlyTheWait)
{
    const ChildGate gate;
    const TaskPtr task = AddTask(TaskFlag::DisableAfterRun);
    task->SetScript(gate.GetCommand());
    const SemaphorePtr failed = AddSemaphore(*task, SemaphoreUse::OnFailure);
    m_engine.RunTaskNow(task);
    ASSERT_SOON(task->GetRunState() == RunState::Running);
    m_world.now += 125;
    m_engine.CancelRun(*task);
    WaitForRuns();
    EXPECT_EQ(task->GetRunState(), RunState::Idle);
    EXPECT_EQ(task->GetLastDuration(), 125);
    EXPECT_TRUE(failed->IsOn());
    EXPECT_FALSE(task->HasFlag(TaskFlag::Disabled));
    EXPECT_THAT(m_world.TakeSounds(), testing::ElementsAre(kLaunchSound, kFailureSound));
    EXPECT_SOON(TestPathExists("started.txt"));
}

TEST_F(TaskRunner, SuccessDisablesMarksAndReschedules)
{
    const TaskPtr follower = AddTask(TaskFlag::Disabled | TaskFlag::AtStartup | TaskFlag::Continual);
    const TaskPtr task = AddTask(TaskFlag::DeleteAfterRun);
    task->SetRunAfter(RunOutcome::Success, {follower->GetId(), 10});
    Run(task);
    EXPECT_EQ(task->GetRunState(), RunState::MarkedForDeletion);
    EXPECT_TRUE(task->HasFlag(TaskFlag::Disabled));
    EXPECT_EQ(follower->GetFlags(), TaskFlag::None);
    EXPECT_EQ(follower->GetNextLaunch(), June(3, 9, 10));

    follower->SetFlag(TaskFlag::DisableAfterRun, true);
    PassAt(June(3, 9, 10));
    EXPECT_EQ(follower->GetRunState(), RunState::Completed);
    EXPECT_TRUE(follower->HasFlag(TaskFlag::Disabled));
    EXPECT_EQ(follower->GetNextLaunch(), kNever);
}

TEST_F(TaskRunner, FindsProgramsAndDocumentsWhosePathsHoldBlanks)
{
    const std::string program = CopyChild("My Tools\\the child.exe");
    WriteTestFile("My.exe", ReadTestFile("C:\\windows\\system32\\hostname.exe"));
    const std::string document = WriteTestFile("My Tools\\a note.ykjob");
    CRegKey::Create(HKEY_CLASSES_ROOT, ".ykjob").WriteString(nullptr, "ykjob");
    CRegKey::Create(HKEY_CLASSES_ROOT, "ykjob\\shell\\open\\command")
        .WriteString(nullptr, QuotePath(program) + " \"%1\"");

    EXPECT_EQ(RunAndReadArguments(QuotePath(program) + " 0 \"a b\"", "1"), "[0 \"a b\"]");
    EXPECT_EQ(RunAndReadArguments(program + " 0 c:\\x y", "2"), "[0 c:\\x y]");
    EXPECT_EQ(RunAndReadArguments(program + " .", "dot"), "[.]");
    EXPECT_EQ(RunAndReadArguments(program + " notes.txt", "text"), "[notes.txt]");
    EXPECT_EQ(RunAndReadArguments("the child 0", "My Tools"), "[0]");
    EXPECT_EQ(RunAndReadArguments(document, "3"), "[\"" + document + "\"]");
    EXPECT_EQ(RunAndReadArguments(QuotePath(document) + " more", "4"), "[\"" + document + "\" more]");

    const std::string batch = WriteTestFile("My Tools\\a batch.bat", "@echo [%1]> started.txt\r\n");
    EXPECT_EQ(RunAndReadArguments(QuotePath(batch) + " one", "5"), "[one]\r\n");

    char current[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, current);
    EXPECT_EQ(current, TestFolder());
}

TEST_F(TaskRunner, AShortcutRunsItsTargetInItsFolder)
{
    const std::string path = TestPath("a link.LNK");
    ASSERT_HRESULT_SUCCEEDED(CoInitialize(nullptr));
    {
        Microsoft::WRL::ComPtr<IShellLinkA> link;
        Microsoft::WRL::ComPtr<IPersistFile> file;
        ASSERT_HRESULT_SUCCEEDED(
            CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(link.GetAddressOf())));
        link->SetPath(CopyChild("My Tools\\child.exe").c_str());
        link->SetArguments("7");
        link->SetWorkingDirectory(MakeTestFolder("work").c_str());
        ASSERT_HRESULT_SUCCEEDED(link.As(&file));
        ASSERT_HRESULT_SUCCEEDED(file->Save(ToWide(path).c_str(), TRUE));
    }
    CoUninitialize();

    const TaskPtr task = AddTask();
    task->SetScript(path + " more");
    task->SetFolder("");
    Run(task);
    EXPECT_EQ(task->GetStatus(), (TaskStatus{kNoStatus, 7}));
    EXPECT_EQ(ReadTestFile("work\\started.txt"), "[7 more]");
}

} // namespace
