#include "SchedFrame.h"
#include "YK_SCHED/SchedTestSupport.h"
#include "model/Schedule.h"
#include "res/SchedIds.h"
#include "support/Dialogs.h"
#include "support/Program.h"
#include "support/Wait.h"

namespace {

/// Reads and writes the profile of yk_sched.exe from outside.
class SchedulerProgram : public testing::Test {
protected:
    SchedulerProgram()
    {
        m_profile.SetRegistryKey("Ostrevan\\Yarrek Kovist");
        OpenRunKey().DeleteValue("RE Rodedudar");
    }

    static void StoreProgram(const CString& commandLine, TaskFlag flags)
    {
        CSchedTask task;
        task.SetKind(TaskKind::Program);
        task.SetScript(commandLine);
        task.SetFolder(TestFolder());
        task.SetFlag(flags, true);
        ASSERT_TRUE(task.Save());
    }

    static CRegKey OpenRunKey()
    {
        return CRegKey::Create(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Run");
    }

    static std::optional<CString> ReadAutostart() { return OpenRunKey().ReadString("RE Rodedudar"); }
    static std::string ReadStarts() { return TestPathExists("started.txt") ? ReadTestFile("started.txt") : ""; }

    /// Also when it is hidden; answers once the start-up is over.
    static Window WaitForFrame()
    {
        EXPECT_SOON(ReadAutostart());
        const Window frame = FindWindow(GetSchedWindowClassName(), nullptr);
        frame.Send(WM_NULL);
        return frame;
    }

    static void EndSession(const Program& program, Window frame)
    {
        EXPECT_TRUE(frame.Send(WM_QUERYENDSESSION));
        frame.Send(WM_ENDSESSION, TRUE);
        EXPECT_EQ(program.WaitForExit(), 0u);
    }

    CWinApp m_profile{"yk_sched"};
};

TEST_F(SchedulerProgram, LivesInTheTrayAsOneCopyUntilShutDown)
{
    const Program scheduler("yk_sched.exe", "/Hide");
    const Window frame = WaitForFrame();
    EXPECT_FALSE(frame.IsVisible());
    EXPECT_EQ(ReadAutostart(), ProgramPath("yk_sched.exe") + " /Hide");

    Program("yk_sched.exe", "/Hide").WaitForExit();
    EXPECT_SOON(frame.IsVisible());
    EXPECT_EQ(frame.Text(), "RE Rodedudar");

    frame.Command(ID_APP_EXIT);
    EXPECT_SOON(!frame.IsVisible());
    frame.Send(0x466, 30000, WM_LBUTTONDOWN);
    EXPECT_SOON(frame.IsVisible() && !IsIconic(frame));

    const ExpectedMessageBox declined = ExpectMessageBox("want to quit the RE Rodedudar", IDNO);
    frame.Command(ID_SHUT_DOWN);
    declined.Wait();
    ASSERT_SOON(frame.IsEnabled());
    EXPECT_TRUE(ReadAutostart());
    ExpectMessageBox("want to quit the RE Rodedudar", IDYES);
    frame.Command(ID_SHUT_DOWN);
    EXPECT_EQ(scheduler.WaitForExit(), 0u);
    EXPECT_FALSE(ReadAutostart());
}

TEST_F(SchedulerProgram, RunsFirstStartupTasksOnceADay)
{
    const SchedTime today = StartOfDay(GetCurrentSchedTime());
    StoreProgram(ChildCommand("0"), TaskFlag::AtFirstStartup);
    StoreProgram(ChildCommand("1"), TaskFlag::AtEndOfSession);
    for (const char* starts : {"[0]", "[0][1]"}) {
        const Program scheduler("yk_sched.exe", "/hide");
        const Window frame = scheduler.MainWindow();
        EXPECT_SOON_EQ(ReadStarts(), starts);
        EndSession(scheduler, frame);
    }
    if (StartOfDay(GetCurrentSchedTime()) == today) {
        EXPECT_EQ(ReadStarts(), "[0][1][1]");
    }
}

TEST_F(SchedulerProgram, AnOpenQuestionDoesNotKeepItFromEnding)
{
    StoreProgram(ChildCommand("0"), TaskFlag::AtStartup | TaskFlag::Confirm);
    std::optional<Program> scheduler;
    std::atomic<bool> started = false;
    const ExpectedMessageBox question = ExpectMessageBox("Do you wish to run", IDYES, [&] {
        started.wait(false);
        EndSession(*scheduler, FindWindow(GetSchedWindowClassName(), nullptr));
    });
    scheduler.emplace("yk_sched.exe", "/Hide");
    started = true;
    started.notify_one();
    question.Wait();
    EXPECT_EQ(ReadStarts(), "");
}

} // namespace
