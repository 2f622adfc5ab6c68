/*
 * Edits tasks through the "Set schedule" sheet and checks what the sheet writes back to them. Edit
 * opens it, turns to a page and hands it to the test's function, which must close it before the
 * test can go on. Message boxes are announced before the key or click that raises them. Several
 * tests open the same task again, to show that stored values come back and that untouched ones
 * survive.
 */
#include "../SchedAppTest.h"

#include "res/PageIds.h"
#include "support/Mnemonics.h"
#include "support/Screenshot.h"

#include <set>

namespace {

// The value is the number of Ctrl+Tab presses from the first page, so the order must match that of
// the tabs.
enum Page { kWhat, kWhen, kAdvanced, kSounds, kSemaphores, kRunAfter };

class SetSchedule : public SchedAppTest {
protected:
    /// `user` finds the sheet on a page, and closes it.
    bool Edit(const TaskPtr& task, Page page, const std::function<void(Window)>& user)
    {
        ExpectDialog("Set schedule", [&](Window sheet) {
            EXPECT_SOON(sheet.HasFocus());
            for (int turn = 0; turn < page; ++turn)
                PressKeys("Ctrl+Tab");
            user(sheet);
        });
        // The answer is true when the sheet was closed with OK or Enter and false after Esc.
        return Doc().EditTask(task, Doc().GetSheetEditor());
    }

    // Writes minute, hour, day, month, weekday and year with blanks between them. "0 10 2 7 *
    // 2030" is 10:00 on 2 July 2030, and a year of 0 stands for every year.
    static std::string Describe(const CSchedSets& sets)
    {
        using enum SchedField;
        CString text;
        for (const SchedField field : {Minute, Hour, Day, Month, Weekday})
            text += sets.FormatField(field) + ' ';
        return text.Str() + std::to_string(sets.GetYear());
    }
};

TEST_F(SetSchedule, EachKindWritesItsOwnSetsAndShowsThemAgain)
{
    // Fields that a case leaves alone keep what the sheet proposes, 10:00 on 3 June. Weekdays
    // count from Sunday as 0, so a daily task without Monday gives "0,2-6" and Friday gives 5.
    const struct {
        int kind;
        std::function<void(Window)> fill;
        const char* sets;
    } cases[] = {
        {IDC_KIND_ONCE, [](Window) { PressKeys("Alt+A Up Tab Right"); }, "0 10 2 7 * 2030"},
        {IDC_KIND_ONCE, [](Window sheet) { sheet.Item(IDC_EVERY_YEAR).SetChecked(); }, "0 10 3 6 * 0"},
        {IDC_KIND_HOURLY, [](Window sheet) { sheet.Item(IDC_HOURLY_MINUTE).SetText("5"); }, "5 * * * * 0"},
        {IDC_KIND_DAILY, [](Window sheet) { sheet.Item(IDC_DAILY_MONDAY).SetChecked(false); }, "0 10 * * 0,2-6 0"},
        {IDC_KIND_WEEKLY, [](Window sheet) { sheet.Item(IDC_WEEKLY_FRIDAY).SetChecked(); }, "0 10 * * 5 0"},
        {IDC_KIND_MONTHLY, [](Window) { PressKeys("Alt+A Ctrl+End Ctrl+Space"); }, "0 10 3,# * * 0"},
        {IDC_KIND_VARIABLE,
         [](Window sheet) {
             // The range runs past midnight and is stored as the hours 0, 1, 22 and 23.
             sheet.Item(IDC_VARIABLE_HOURS).SetText("22-1");
             sheet.Item(IDC_VARIABLE_WEEKDAYS).Select("Tuesday");
         },
         "0 0,1,22,23 3 6 2 0"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.sets);
        const TaskPtr task = AddMessage("a");
        EXPECT_TRUE(Edit(task, kWhen, [&](Window sheet) {
            sheet.Item(each.kind).SetChecked();
            each.fill(sheet);
            PressKeys("Enter");
        }));
        EXPECT_EQ(Describe(task->GetSets()), each.sets);
        // The second visit changes nothing. The sheet must recognise the kind from the task and
        // focus its button, and Enter must write the same sets again.
        Edit(task, kWhen, [&](Window sheet) {
            EXPECT_TRUE(sheet.Item(each.kind).HasFocus());
            PressKeys("Enter");
        });
        EXPECT_EQ(Describe(task->GetSets()), each.sets);
    }
}

TEST_F(SetSchedule, BootFlagsGoWithTheirKind)
{
    const TaskPtr task = AddMessage("a");
    // Checks the buttons in the given order and accepts the sheet. The page keeps the task's kind
    // between calls, so a later call names just what changes.
    const auto choose = [&](std::vector<int> buttons) {
        Edit(task, kWhen, [&](Window sheet) {
            for (const int id : buttons)
                sheet.Item(id).SetChecked();
            PressKeys("Enter");
        });
    };
    // The boot kind without a flag gives the task no occasion to start, so OK asks first, and Yes
    // accepts a next launch of kNever.
    ExpectMessageBox("will never be launched", IDYES);
    choose({IDC_KIND_BOOT});
    EXPECT_EQ(task->GetNextLaunch(), kNever);
    // With a flag set there is an occasion to start, so no question is announced here.
    choose({IDC_AT_END_OF_SESSION});
    EXPECT_EQ(task->GetFlags(), TaskFlag::AtEndOfSession);
    // Leaving the boot kind has to clear its flag, or the weekly task would also run at the end of
    // the session.
    choose({IDC_KIND_WEEKLY});
    EXPECT_EQ(task->GetFlags(), TaskFlag::None);
    EXPECT_NE(task->GetNextLaunch(), kNever);
}

TEST_F(SetSchedule, ABadTimeOrProgramKeepsTheSheetOpen)
{
    const TaskPtr task = AddMessage("a");
    task->SetKind(TaskKind::Program);
    // Three pages are filled in before the first OK. The bad time is reported first and the
    // missing program at the next OK. What was entered elsewhere, such as the minimized window and
    // the reminder, must outlast both refusals.
    EXPECT_TRUE(Edit(task, kWhat, [](Window sheet) {
        sheet.Item(IDC_COMMAND_LINE).SetText("nowhere.exe");
        sheet.Item(IDC_SHOW_MINIMIZED).SetChecked();
        PressKeys("Ctrl+Tab");
        // Minutes end at 59, so this time is refused.
        sheet.Item(IDC_ONCE_TIME).SetText("7:60");
        PressKeys("Ctrl+Tab");
        sheet.Item(IDC_REMINDER).SetChecked();
        sheet.Item(IDC_REMINDER_MINUTES).SetText("90");
        ExpectMessageBox("When tab is not correct");
        sheet.Item(IDOK).Click();
        sheet.Item(IDC_ONCE_TIME).SetText("7:05 pm");
        ExpectMessageBox("Cannot find file");
        sheet.Item(IDOK).Click();
        // The blanks are trimmed before the text is stored, and the program is found without a
        // folder or an extension.
        sheet.Item(IDC_COMMAND_LINE).SetText(" notepad ");
        sheet.Item(IDOK).Click();
    }));
    EXPECT_STREQ(task->GetScript(), "notepad");
    EXPECT_EQ(task->GetShowMode(), ShowMode::Minimized);
    EXPECT_EQ(task->GetNextLaunch(), June(3, 19, 5));
    EXPECT_EQ(task->GetReminderMinutes(), 90);
    EXPECT_EQ(task->GetFlags(), TaskFlag::Reminder);
}

TEST_F(SetSchedule, OkSaysWhatTheTaskLacks)
{
    const TaskPtr task = AddMessage("a");
    task->SetKind(TaskKind::Program);
    task->SetScheduleKind(ScheduleKind::Variable);
    // Minute 0, hour 0, day 30, month 2: 30 February does not exist, so the task has no next
    // launch and OK has to ask about it.
    task->SetSets(MakeSets("0", "0", "30", "2"));
    EXPECT_TRUE(Edit(task, kWhat, [](Window sheet) {
        const Window description = sheet.Item(IDC_TASK_TEXT);
        // A lone blank counts as no description.
        description.SetText(" ");
        ExpectMessageBox("Please enter a description.");
        sheet.Item(IDOK).Click();
        // After a refusal the focus is in the field at fault, and the same holds for the folder
        // below.
        EXPECT_TRUE(description.HasFocus());
        description.SetText("Job");

        sheet.Item(IDC_WORKING_FOLDER).SetText("C:\\no such folder");
        ExpectMessageBox("\"C:\\no such folder\" does not exist");
        sheet.Item(IDOK).Click();
        EXPECT_TRUE(sheet.Item(IDC_WORKING_FOLDER).HasFocus());
        sheet.Item(IDC_WORKING_FOLDER).SetText(TestFolder());

        // No to this question keeps the sheet open and shows the page with the command line.
        ExpectMessageBox("command line is empty", IDNO);
        sheet.Item(IDOK).Click();
        EXPECT_TRUE(sheet.Item(IDC_COMMAND_LINE).IsVisible());
        // Yes leads on to the next question, about the launch. No to that one shows the When page
        // instead.
        ExpectMessageBox("command line is empty", IDYES);
        // The expectation is kept so that the test can ask afterwards which button was the
        // default. It is No, so a hasty Enter does not accept a task that cannot start.
        const ExpectedMessageBox never = ExpectMessageBox("will never be launched", IDNO);
        sheet.Item(IDOK).Click();
        EXPECT_EQ(never.Wait().defaultButton, IDNO);
        EXPECT_TRUE(sheet.Item(IDC_KIND_VARIABLE).IsVisible());
        // Earlier answers are not remembered: each OK asks both questions again, and the sheet
        // closes when both get a Yes.
        ExpectMessageBox("command line is empty", IDYES);
        ExpectMessageBox("will never be launched", IDYES);
        sheet.Item(IDOK).Click();
    }));
    EXPECT_STREQ(task->GetName(), "Job");
    EXPECT_EQ(task->GetNextLaunch(), kNever);
}

TEST_F(SetSchedule, EachPageHasEachMnemonicOnce)
{
    const TaskPtr task = AddMessage("a");
    task->SetKind(TaskKind::Program);
    // Collects the lower-case letter after the first & of each control's text. insert reports
    // false for a letter already in the set, so "&Run" and "&repeat" on one page would fail. A
    // text that ends in & has no letter and is skipped.
    const auto checkMnemonics = [](Window sheet, const std::string& where) {
        std::set<char> keys;
        for (const Window& control : sheet.Descendants()) {
            const std::string text = control.Text();
            const std::size_t mark = text.find('&');
            if (mark != text.npos && mark + 1 < text.size()) {
                EXPECT_TRUE(keys.insert(static_cast<char>(tolower(text[mark + 1]))).second) << where << ": " << text;
            }
        }
    };
    Edit(task, kWhat, [&](Window sheet) {
        checkMnemonics(sheet, "What");
        Screenshot("sched-what-program", sheet);
        PressKeys("Ctrl+Tab");
        // The When page is checked after each change of kind, since the kind decides which
        // controls it offers.
        for (const int kind : {IDC_KIND_ONCE, IDC_KIND_HOURLY, IDC_KIND_DAILY, IDC_KIND_WEEKLY, IDC_KIND_MONTHLY,
                               IDC_KIND_BOOT, IDC_KIND_VARIABLE}) {
            sheet.Item(kind).SetChecked();
            checkMnemonics(sheet, "When " + std::to_string(kind));
        }
        // Ctrl+Tab goes on from the When page, so the names follow the order of the tabs. They
        // serve as labels for failures.
        for (const char* page : {"Advanced", "Sounds", "Semaphores", "Run After"}) {
            PressKeys("Ctrl+Tab");
            checkMnemonics(sheet, page);
        }
        PressKeys("Esc");
    });
}

TEST_F(SetSchedule, CtrlAInAFieldSelectsAllOfIt)
{
    const struct {
        Page page;
        const char* keys; ///< that reach the field
        int field;
    } cases[] = {
        {kWhat, "Alt+L", IDC_COMMAND_LINE},
        {kWhen, "Alt+D Alt+I", IDC_DAILY_TIME},
        {kSounds, "Alt+L", IDC_LAUNCH_SOUND},
    };
    const TaskPtr task = AddMessage("a");
    task->SetKind(TaskKind::Program);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.field);
        Edit(task, each.page, [&](Window sheet) {
            PressKeys(each.keys);
            const Window field = sheet.Item(each.field);
            ASSERT_TRUE(field.HasFocus());
            // If Ctrl+A did not select this text, the second one would be added to it instead of
            // replacing it.
            TypeText("D:\\nope");
            PressKeys("Ctrl+A");
            TypeText("D:\\R");
            EXPECT_EQ(field.Text(), "D:\\R");
            Screenshot("sched-ctrl-a-" + std::to_string(each.field), sheet);
            PressKeys("Esc");
        });
    }

    // A message's several lines are one field too.
    const TaskPtr message = AddMessage("first");
    Edit(message, kWhat, [](Window sheet) {
        // Makes a second line, so that Ctrl+A has to reach beyond the line with the caret.
        PressKeys("End Enter");
        TypeText("second");
        PressKeys("Ctrl+A");
        TypeText("only");
        EXPECT_EQ(sheet.Item(IDC_TASK_TEXT).Text(), "only");
        PressKeys("Esc");
    });
}

TEST(SchedDialogs, EveryUnderlineLiesUnderItsLetter)
{
    // A null name yields the module of the running test program, so the dialogs examined are those
    // in its own resources.
    EXPECT_THAT(MisplacedUnderlines(GetModuleHandle(nullptr)), testing::IsEmpty());
}

TEST_F(SetSchedule, AMessageHasLinesAndEscapeCancels)
{
    const TaskPtr task = AddMessage("a");
    Edit(task, kWhat, [](Window sheet) {
        // The text becomes "a", a line break and "2". The first line is stored as the name and the
        // rest, including the line break, as the script "\r\n2".
        PressKeys("End Enter 2");
        sheet.Item(IDOK).Click();
    });
    EXPECT_FALSE(Edit(task, kWhat, [](Window) { PressKeys("3 Esc"); }));
    EXPECT_STREQ(task->GetName(), "a");
    EXPECT_STREQ(task->GetScript(), "\r\n2");
}

TEST_F(SetSchedule, EnterStoresWhatTheBoxesShow)
{
    // Two tasks share a name, so the stored choice must come from the chosen entry and not from
    // its text. The second visit touches nothing and must not switch to the other twin.
    const TaskPtr task = AddMessage("twin");
    const TaskPtr twin = AddMessage("twin");
    Edit(task, kRunAfter, [](Window) { PressKeys("Down Down Enter"); });
    Edit(task, kRunAfter, [](Window) { PressKeys("Tab Enter"); });
    EXPECT_EQ(task->GetRunAfter(RunOutcome::Success).task, twin->GetId());

    // Frees this id, which the first new sound then takes. "Gong" gets kFailureSound and "gong"
    // gets kFirstUserSound, so names that differ in case are two sounds.
    DeleteSoundEvent(kFailureSound);
    Edit(task, kSounds, [](Window) {
        TypeText("Gong");
        // Clears the success sound, then passes over the failure sound to the one for a task not
        // launched.
        PressKeys("Tab Backspace Tab Tab");
        TypeText("gong");
        PressKeys("Enter");
    });
    EXPECT_EQ(task->GetSound(TaskEvent::Launch), kFailureSound);
    EXPECT_EQ(task->GetSound(TaskEvent::Success), kNoSound);
    EXPECT_EQ(task->GetSound(TaskEvent::Failure), kNoSound);
    EXPECT_EQ(task->GetSound(TaskEvent::NotLaunched), kFirstUserSound);
    // The sheet has created both sounds, so the test removes them itself.
    DeleteSoundEvent(kFailureSound);
    DeleteSoundEvent(kFirstUserSound);

    // No semaphore in the schedule has this id. The pair must still survive, because the user does
    // not touch its box.
    const SemaphorePair lost{5, true};
    task->SetSemaphore(SemaphoreUse::OnFailure, lost);
    Edit(task, kSemaphores, [](Window sheet) {
        // The state is chosen by message, so the focus stays where the sheet put it and the typed
        // name goes to the start semaphore. "Busy" is unknown, so Enter creates it.
        sheet.Item(IDC_START_STATE).Select("On");
        TypeText("Busy");
        PressKeys("Enter");
    });
    const std::vector<SemaphorePtr> semaphores = Doc().GetSchedule().GetSemaphores();
    ASSERT_EQ(semaphores.size(), 1u);
    EXPECT_EQ(task->GetSemaphore(SemaphoreUse::OnStart), (SemaphorePair{semaphores[0]->GetId(), true}));
    EXPECT_EQ(task->GetSemaphore(SemaphoreUse::OnFailure), lost);
}

} // namespace
