#include "SchedFrame.h"
#include "YK_SCHED/SchedTestSupport.h"
#include "framework/Path.h"
#include "model/Schedule.h"
#include "res/PageIds.h"
#include "res/SchedIds.h"
#include "res/ViewIds.h"
#include "resources/Commands.h"
#include "support/Dialogs.h"
#include "support/Input.h"
#include "support/Program.h"
#include "support/Wait.h"
#include "support/Watchdog.h"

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

TEST_F(SchedulerProgram, ATaskMadeInTheSheetRunsAtItsMinuteAndIsThereAfterARestart)
{
    SetTestTimeout(std::chrono::minutes(3));
    {
        const Program scheduler("yk_sched.exe");
        const Window frame = scheduler.MainWindow();
        frame.Command(ID_FILE_NEW);
        ASSERT_SOON(FocusedWindow().Id() == IDC_NEW_PROGRAM);
        PressKeys("Enter");
        const Window sheet = WaitForWindow("Set schedule");
        sheet.Item(IDC_TASK_TEXT).SetText("Job");
        sheet.Item(IDC_COMMAND_LINE).SetText(ChildCommand("7").Str());
        sheet.Item(IDC_WORKING_FOLDER).SetText(TestFolder());
        ASSERT_SOON(sheet.HasFocus());
        PressKeys("Ctrl+Tab");
        ASSERT_SOON(FocusedWindow().Id() == IDC_KIND_ONCE);
        sheet.Item(IDC_KIND_VARIABLE).SetChecked();

        // The minute after the next stands in, should the next begin before the sheet is confirmed.
        const SchedTime now = StartOfMinute(GetCurrentSchedTime());
        const SchedTime minutes[] = {now + kSecondsPerMinute, now + 2 * kSecondsPerMinute};
        sheet.Item(IDC_VARIABLE_MINUTES)
            .SetText(FormatText("%d,%d", ToWallTime(minutes[0]).minute, ToWallTime(minutes[1]).minute).Str());
        sheet.Item(IDC_VARIABLE_HOURS).SetText("*");
        for (const int grid : {IDC_VARIABLE_DAYS, IDC_VARIABLE_MONTHS}) {
            // Choosing the first cell and taking it back leaves the field empty, which means any.
            for (const WPARAM keys : {0, MK_CONTROL})
                sheet.Item(grid).Send(WM_LBUTTONDOWN, keys, MAKELPARAM(5, 5));
        }
        sheet.Item(IDOK).Click();

        ASSERT_TRUE(WaitFor([] { return ReadStarts() == "[7]"; }, std::chrono::minutes(2)));
        EXPECT_THAT(minutes, testing::Contains(StartOfMinute(GetCurrentSchedTime())));
        EXPECT_SOON(frame.Item(IDC_TASK_LIST).Items(4).at(0).starts_with("Completed with exit code 7"));
        EndSession(scheduler, frame);
    }
    const Program scheduler("yk_sched.exe");
    const Window list = scheduler.MainWindow().Item(IDC_TASK_LIST);
    EXPECT_THAT(list.Items(), testing::ElementsAre("Job"));
    EXPECT_THAT(list.Items(3), testing::ElementsAre(testing::HasSubstr(" at ")));
}

TEST_F(SchedulerProgram, TheFileManagerStartsIt)
{
    const Program yk("yk.exe");
    yk.MainWindow().Command(ID_COMMANDS_SCHEDULE);
    const Window frame = WaitForFrame();
    EXPECT_SOON(frame.IsVisible());
    frame.Send(WM_ENDSESSION, TRUE);
    EXPECT_SOON(!frame.Exists());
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

TEST_F(SchedulerProgram, AProgramThatHasGoneIsShownInItsRowWithoutABox)
{
    StoreProgram("gone.exe a.txt", TaskFlag::None);
    StoreProgram(ChildCommand("0"), TaskFlag::None);
    const Program scheduler("yk_sched.exe");
    const Window frame = scheduler.MainWindow();
    EXPECT_SOON(frame.Item(IDC_TASK_LIST).Items(4) ==
                std::vector<std::string>({"Cannot find file or executable module", ""}));
    EndSession(scheduler, frame);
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
