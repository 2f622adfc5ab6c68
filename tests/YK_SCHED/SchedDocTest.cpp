/*
 * Drives the document and the frame of a running scheduler by calls, commands and window messages,
 * then compares the tasks in memory with the keys in the registry. A callback handed to NewTask or
 * EditTask plays the part of the property sheet: it changes the task it is given, and its result
 * confirms or cancels. What should happen in a box or dialog is registered before the call that
 * opens it. The message box tests at the end need no application.
 */
#include "SchedDoc.h"

#include "SchedAppTest.h"
#include "SchedMessageBox.h"
#include "framework/CommonControls.h"
#include "framework/Gdi.h"
#include "model/SchedStore.h"
#include "res/PageIds.h"
#include "res/ViewIds.h"
#include "support/Screenshot.h"

#include <shlobj.h>

namespace {

class SchedDoc : public SchedAppTest {
protected:
    TaskPtr AddProgram(const CString& commandLine, TaskFlag flags = TaskFlag::None)
    {
        Doc().NewTask(kNever, TaskKind::Program, [&](CSchedTask& task) {
            task.SetName("Job");
            task.SetScript(commandLine);
            task.SetFolder(TestFolder());
            task.SetFlag(flags, true);
            return true;
        });
        return Doc().GetSchedule().GetTasks().back();
    }

    // Reads the registry and not the document, so it shows what was saved and works even after the
    // main window has gone.
    static std::size_t CountStoredTasks() { return GetTasksSectionKey().GetSubKeyNames().size(); }
};

TEST_F(SchedDoc, OnlyAConfirmedTaskIsAdded)
{
    Doc().NewTask(June(3, 10, 0), TaskKind::Program, [](CSchedTask&) { return false; });
    EXPECT_EQ(CountStoredTasks(), 0u);

    Doc().NewTask(June(3, 14, 30), "Call home");
    const TaskPtr task = Doc().GetSchedule().GetTasks().at(0);
    EXPECT_EQ(task->GetNextLaunch(), June(3, 14, 30));
    EXPECT_EQ(Doc().GetTaskImage(*task), kMessageImage);
    EXPECT_EQ(CountStoredTasks(), 1u);

    EXPECT_FALSE(Doc().EditTask(task, [](CSchedTask& copy) {
        copy.SetName("Changed");
        return false;
    }));
    EXPECT_STREQ(task->GetName(), "Call home");
    EXPECT_FALSE(task->IsBeingEdited());
}

TEST_F(SchedDoc, AnEditKeepsWhatARunDidMeanwhile)
{
    const ChildGate gate;
    const TaskPtr task = AddProgram(gate.GetCommand(), TaskFlag::DisableAfterRun);
    // The task is launched while its edit is open, and then the edit is confirmed. Writing the
    // whole copy back would wipe out the running state and the launch time.
    Doc().EditTask(task, [&](CSchedTask&) {
        Doc().RunTaskNow(task);
        return true;
    });
    EXPECT_TRUE(task->IsRunning());
    EXPECT_NE(task->GetLastLaunched(), kNever);

    // Now the run ends while the edit is open. Its end adds Disabled because of DisableAfterRun,
    // the edit adds Confirm to the copy, and the task must have all three flags afterwards.
    Doc().EditTask(task, [&](CSchedTask& copy) {
        gate.Open();
        EXPECT_SOON(!task->IsRunning());
        copy.SetFlag(TaskFlag::Confirm, true);
        return true;
    });
    EXPECT_EQ(task->GetRunState(), RunState::Idle);
    EXPECT_EQ(task->GetFlags(), TaskFlag::DisableAfterRun | TaskFlag::Disabled | TaskFlag::Confirm);
}

TEST_F(SchedDoc, TasksDeleteThemselvesOnceNoSheetIsOpen)
{
    const TaskPtr edited = AddProgram("");
    const TaskPtr marked[] = {AddProgram("", TaskFlag::DeleteAfterRun), AddProgram("", TaskFlag::DeleteAfterRun)};
    // An empty command line completes at once, so both tasks finish while the sheet of a third is
    // open. They are only marked, and all 3 keys remain. When the edit ends, even though
    // cancelled, 1 is left.
    Doc().EditTask(edited, [&](CSchedTask&) {
        for (const TaskPtr& task : marked) {
            Doc().RunTaskNow(task);
            EXPECT_SOON_EQ(task->GetRunState(), RunState::MarkedForDeletion);
        }
        PumpMessages();
        EXPECT_EQ(CountStoredTasks(), 3u);
        return false;
    });
    EXPECT_EQ(CountStoredTasks(), 1u);

    Doc().RunTaskNow(AddProgram("", TaskFlag::DeleteAfterRun));
    EXPECT_SOON_EQ(CountStoredTasks(), 1u);
}

TEST_F(SchedDoc, DeletingARunningTaskAsksAndDoesNotWait)
{
    const ChildGate gate;
    const TaskPtr task = AddProgram(gate.GetCommand(), TaskFlag::TrayIcon);
    Doc().SetSelection({kNever, task});
    Doc().RunTaskNow(task);
    ASSERT_SOON(task->GetRunState() == RunState::Running);

    ExpectMessageBox("delete\n\"Job\"\nfrom your list", IDNO);
    Doc().DeleteTask(task, true);
    EXPECT_EQ(CountStoredTasks(), 1u);
    ExpectMessageBox("delete\n\"Job\"\nfrom your list", IDYES);
    Doc().DeleteTask(task, true);
    // The gate is still shut, so the program outlives its task. A count of 1 means that only this
    // test holds the task; other holders may let go a little later, hence the wait.
    EXPECT_SOON_EQ(task.use_count(), 1);
    EXPECT_EQ(CountStoredTasks(), 0u);
}

TEST_F(SchedDoc, DroppedFilesBecomeADisabledTaskAtTheTimeOfTheirRow)
{
    // The literal's own terminator follows the last \0, and the two zeros together end the list of
    // paths.
    constexpr char kPaths[] = "c:\\my tools\\a.old.exe\0c:\\docs\\b.txt\0";
    Doc().SetShownDate(June(3, 0, 0));
    Frame().SendCommand(ID_VIEW_DAY);
    const CListCtrl& list = *CWnd::FromHandle<CListCtrl>(Window(Frame()).Item(IDC_DAY_LIST));
    // GPTR gives fixed memory, so the handle is also the pointer. It is zeroed too: fWide stays
    // FALSE, which suits these char paths, and so does fNC, which makes pt a client position.
    const HGLOBAL drop = GlobalAlloc(GPTR, sizeof(DROPFILES) + sizeof kPaths);
    auto* header = static_cast<DROPFILES*>(drop);
    header->pFiles = sizeof(DROPFILES);
    header->pt = list.GetItemRect(4).CenterPoint();
    std::ranges::copy(kPaths, reinterpret_cast<char*>(header + 1));

    ExpectDialog("Set schedule", [](Window sheet) {
        const Window commandLine = sheet.Item(IDC_COMMAND_LINE);
        EXPECT_EQ(commandLine.Text(), "\"c:\\my tools\\a.old.exe\" c:\\docs\\b.txt");
        // The name was made from the paths before this: "a.old.exe" and "b.txt" give "a b", each
        // cut at its first dot. Yes in the box accepts the empty command line.
        commandLine.SetText("");
        ExpectMessageBox("command line is empty", IDYES);
        sheet.Item(IDOK).Click();
    });
    list.GetParent().SendMessage(WM_DROPFILES, drop);
    const TaskPtr task = Doc().GetSchedule().GetTasks().at(0);
    EXPECT_STREQ(task->GetName(), "a b");
    EXPECT_EQ(task->GetFlags(), TaskFlag::Disabled | TaskFlag::TrayIcon);
    EXPECT_EQ(task->GetNextLaunch(), June(3, 2, 0));
}

TEST_F(SchedDoc, TrayIconsRunTheirTasksWithTheChosenClick)
{
    std::vector<TaskPtr> tasks;
    // Takes every slot, so that one more icon is refused. Deleting tasks[4] frees its slot for the
    // next task, whose icon then answers to 30005.
    for (std::size_t slot = 0; slot < CSchedTray::kSlotCount; ++slot)
        tasks.push_back(AddProgram("", TaskFlag::TrayIcon));
    ExpectMessageBox("Cannot add icon to the taskbar");
    AddProgram("", TaskFlag::TrayIcon);
    Doc().DeleteTask(tasks[4], false);
    const TaskPtr task = AddProgram("", TaskFlag::TrayIcon);

    Doc().GetSettings().SetTrayClick(TrayClick::Double);
    Frame().SendMessage(0x466, 30005, WM_LBUTTONDOWN);
    Frame().SendMessage(0x466, 30021, WM_LBUTTONDBLCLK);
    EXPECT_EQ(task->GetLastLaunched(), kNever);
    Frame().SendMessage(0x466, 30005, WM_LBUTTONDBLCLK);
    EXPECT_NE(task->GetLastLaunched(), kNever);
}

TEST_F(SchedDoc, TasksOfOneProgramShareAnImageAndAProgramThatHasGoneIsShownWithoutABox)
{
    // The count before the first task is the index that the first program's image will get. Both
    // notepad command lines must lead to it, whatever their arguments.
    const int builtIn = ImageList_GetImageCount(Doc().GetSmallImages());
    const TaskPtr tasks[] = {AddProgram("notepad a.txt"), AddProgram("notepad.exe"), AddProgram(""),
                             AddProgram("gone.exe a.txt")};
    EXPECT_EQ(Doc().GetTaskImage(*tasks[0]), builtIn);
    EXPECT_EQ(Doc().GetTaskImage(*tasks[1]), builtIn);
    EXPECT_EQ(Doc().GetTaskImage(*tasks[2]), kEmptyProgramImage);
    EXPECT_EQ(Doc().GetTaskImage(*tasks[3]), kMissingProgramImage);
    const Window list = Window(Frame()).Item(IDC_TASK_LIST);
    EXPECT_THAT(list.Items(4), testing::ElementsAre("", "", "", "Cannot find file or executable module"));
    Screenshot("sched-missing-program", Window(Frame()));

    // The user learns of it when he confirms the task.
    ExpectDialog("Set schedule", [](Window sheet) {
        ExpectMessageBox("Cannot find file or executable module for:\n\ngone.exe a.txt", IDOK);
        // OK shows the box and leaves the sheet open, so it takes Cancel to close it, and the edit
        // is not confirmed.
        sheet.Item(IDOK).Click();
        sheet.Item(IDCANCEL).Click();
    });
    EXPECT_FALSE(Doc().EditTask(tasks[3], Doc().GetSheetEditor()));
}

TEST_F(SchedDoc, ALaunchThatTheRegistryRefusesIsToldOnceByTheWindow)
{
    const TaskPtr task = AddProgram("");
    const TaskPtr other = AddProgram("");
    // Without its key, a launch of this task cannot be recorded. The other task keeps its key and
    // must still be written.
    ASSERT_TRUE(GetTasksSectionKey().DeleteTree(MakeTaskKeyName(task->GetId())));
    const ExpectedMessageBox told = ExpectMessageBox("launch of \"Job\" could not be written to the registry");
    for (int run = 0; run < 2; ++run) {
        Doc().RunTaskNow(task);
        Doc().RunTaskNow(other);
        EXPECT_SOON(task->GetRunState() == RunState::Completed && other->GetRunState() == RunState::Completed);
        PumpMessages();
    }
    EXPECT_EQ(told.Wait().title, "RE Rodedudar");
    CSchedTask stored;
    ASSERT_TRUE(stored.Load(CRegKey::Open(GetTasksSectionKey().Get(), MakeTaskKeyName(other->GetId()))));
    EXPECT_EQ(stored.GetRunState(), RunState::Completed);
}

TEST_F(SchedDoc, ACancelledLogOffResumesTheEngine)
{
    const auto isSuspended = [&] { return Frame().GetCommandState(ID_SUSPEND_RESUME).Checked(); };
    EXPECT_TRUE(Frame().SendMessage(WM_QUERYENDSESSION));
    EXPECT_EQ(isSuspended(), true);
    // FALSE says that the session goes on after all, which undoes the suspension made by the
    // query.
    Frame().SendMessage(WM_ENDSESSION, FALSE);
    EXPECT_EQ(isSuspended(), false);
}

TEST_F(SchedDoc, TheSessionMayEndUnderAnOpenSheet)
{
    AddProgram("notepad", TaskFlag::TrayIcon);
    ExpectDialog("Set schedule", [&](Window sheet) {
        EXPECT_SOON(sheet.HasFocus());
        PressKeys("Ctrl+Tab Alt+S");
        TypeText("Half typed");
        Frame().SendMessage(WM_ENDSESSION, TRUE);
    });
    // When this returns, the main window is gone. Frame() and Doc() dereference it, so neither can
    // be used from here on.
    Frame().SendCommand(ID_TASK_PROPERTIES);
    EXPECT_EQ(m_app.GetMainWnd(), nullptr);
    EXPECT_EQ(CountStoredTasks(), 1u);
}

TEST_F(SchedDoc, TheFrameSwitchesLayoutsAndTheCalendarKeepsItsWidth)
{
    Frame().MoveWindow(CRect(0, 0, 700, 400));
    EXPECT_EQ(Frame().GetCommandState(ID_VIEW_GRID).Enabled(), false);
    Frame().SendCommand(ID_VIEW_DAY);
    Frame().SendCommand(ID_VIEW_GRID);
    EXPECT_FALSE(Doc().GetSettings().IsGridShown());
    ASSERT_EQ(Doc().GetViews().size(), 2u);
    const CView& calendar = *Doc().GetViews()[0];
    EXPECT_EQ(Frame().GetActiveView(), Doc().GetViews()[1]);
    EXPECT_EQ(calendar.GetWindowRect().Width(), 226);

    const Window splitter = calendar.GetParent().GetSafeHwnd();
    // The bar lies just left of the calendar. Moving it 74 to the left widens the calendar from
    // 226 to 300, and the wider frame must leave that width alone.
    const int bar = calendar.GetRectInParent().left - 2;
    DragMouse(splitter, {bar, 50}, splitter, {bar - 74, 50});
    Frame().MoveWindow(CRect(0, 0, 900, 400));
    EXPECT_EQ(calendar.GetWindowRect().Width(), 300);
    EXPECT_EQ(calendar.GetWindowRect().right, splitter.Rect().right);

    Frame().SendCommand(ID_VIEW_OVERVIEW);
    EXPECT_EQ(Doc().GetViews().size(), 1u);
    EXPECT_EQ(Frame().GetActiveView()->GetWindowRect().Width(), Frame().GetClientRect().Width());
}

TEST(SchedMessageBox, BoxesOpenASecondApart)
{
    const ULONGLONG start = GetTickCount64();
    for (const char* text : {"first", "second"}) {
        ExpectMessageBox(text);
        SchedMessageBox(text, MB_OK);
    }
    // The limit is a little under a second because GetTickCount64 moves in steps of typically 10
    // to 16 ms.
    EXPECT_GE(GetTickCount64() - start, 950u);
}

TEST(SchedMessageBox, AShortTextKeepsTheWholeCaptionInSight)
{
    int captionWidth = 0;
    int boxWidth = 0;
    const ExpectedMessageBox shown = ExpectMessageBox("a", IDOK, [&] {
        const Window box = FindOpenWindow("RE Rodedudar. Message");
        NONCLIENTMETRICS metrics{.cbSize = sizeof metrics};
        SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        const CFont font(metrics.lfCaptionFont);
        const CClientDC dc(nullptr);
        const auto selection = dc.Select(font);
        // The caption needs its text in the system's caption font plus one caption button. It is
        // measured while the box is open, since the window is gone once SchedMessageBox returns.
        captionWidth = dc.GetTextExtent(box.Text()).cx + metrics.iCaptionWidth;
        boxWidth = box.Rect().right - box.Rect().left;
        Screenshot("sched-message-box", box);
    });
    SchedMessageBox("a", MB_OK | MB_ICONINFORMATION, IDS_MESSAGE_CAPTION);
    EXPECT_EQ(shown.Wait().title, "RE Rodedudar. Message");
    EXPECT_GT(boxWidth, captionWidth);
}

} // namespace
