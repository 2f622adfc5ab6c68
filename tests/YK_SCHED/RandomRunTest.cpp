/*
 * Lets a simulated user act at random in the whole scheduler, and checks that no internal error is
 * shown and that handles, windows and menus do not pile up. Each round adds the same two tasks,
 * and at its end deletes all tasks and semaphores, so that the counts can be compared. The first
 * round is the yardstick for the others.
 */
#include "SchedAppTest.h"

#include "res/PageIds.h"
#include "support/RandomUser.h"
#include "support/ResourceCounts.h"

namespace {

constexpr int kUsualSteps = 450;
constexpr int kRounds = 3;
/// For what the system loads on first use and then keeps: cursors, icons, its own threads.
constexpr int kSlack = 25;

/// Wine's file dialog loses handles whenever it opens.
LRESULT CALLBACK DisableBrowse(int code, WPARAM wParam, LPARAM lParam)
{
    // The hook is called after the window procedure, so the dialog's own handling of WM_INITDIALOG
    // is already over. In a dialog without that button GetDlgItem gives null, and EnableWindow
    // changes nothing.
    if (const auto& handled = *reinterpret_cast<CWPRETSTRUCT*>(lParam); handled.message == WM_INITDIALOG)
        EnableWindow(GetDlgItem(handled.hwnd, IDC_BROWSE_PROGRAM), FALSE);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class SchedRandomRun : public SchedAppTest {
protected:
    /// Leaves the scheduler as it was at its start, and counts what it holds then.
    ResourceCounts RunRound()
    {
        AddMessage("Message");
        Doc().NewTask(kNever, TaskKind::Program, [](CSchedTask& task) {
            task.SetScript(ChildCommand("0"));
            task.SetFlag(TaskFlag::TrayIcon, true);
            return true;
        });
        m_user.Run(Window(Frame()), RandomUser::StepsToTake(kUsualSteps) / kRounds);

        for (const TaskPtr& task : Doc().GetSchedule().GetTasks())
            Doc().DeleteTask(task, false);
        for (const SemaphorePtr& semaphore : Doc().GetSchedule().GetSemaphores())
            EXPECT_TRUE(Doc().GetSchedule().RemoveSemaphore(semaphore->GetId()));
        Frame().SendCommand(ID_VIEW_OVERVIEW);
        // Handles what is still queued, so that it does not distort the count.
        PumpMessages();
        return ResourceCounts::Take();
    }

private:
    RandomUser m_user{{.keys = {"Ctrl+N", "Alt+Enter", "Ctrl+R", "Ctrl+1", "Ctrl+2", "Ctrl+3", "Ctrl+G", "Alt"},
                       .texts = {"7", "59", "-1", "99999999999", "7:05 pm", "*", "1-5,#", "%s%n", "\"", "Job & co"}}};
};

TEST_F(SchedRandomRun, NeitherCrashesNorHangsNorLeaks)
{
    const UniqueHook hook(SetWindowsHookEx(WH_CALLWNDPROCRET, DisableBrowse, nullptr, GetCurrentThreadId()));
    DeleteMenu(::GetMenu(Frame()), ID_SHUT_DOWN, MF_BYCOMMAND);
    // Takes the first button of each box, so that none blocks the run.
    const AnyMessageBoxes boxes([](const ShownMessageBox& box) {
        EXPECT_THAT(box.text, testing::Not(testing::HasSubstr("internal error")));
        return box.buttons.front();
    });

    const ResourceCounts first = RunRound();
    for (int round = 1; round < kRounds; ++round) {
        const ResourceCounts now = RunRound();
        EXPECT_LE(now.kernelHandles, first.kernelHandles + kSlack);
        EXPECT_LE(now.gdiObjects, first.gdiObjects + kSlack);
        // Windows and menus share one allowance.
        EXPECT_LE(now.windows + now.menus, first.windows + first.menus + kSlack);
    }
}

} // namespace
