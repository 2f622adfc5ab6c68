/*
 * Operates the "Customize" sheet with keys and control messages and checks what survives when it
 * is cancelled. Each test passes Customize the keys that lead to a page and a function that works
 * there. Dialogs and message boxes are announced before the click or command that brings them up.
 * The results are then read from the stored settings or from the lists on the sheet.
 */
#include "../SchedAppTest.h"

#include "res/PageIds.h"

namespace {

using testing::ElementsAre;

class OptionsSheet : public SchedAppTest {
protected:
    void Customize(const char* keys, const std::function<void(Window)>& user)
    {
        // The handler has to be in place before the command is sent, since it is what operates and
        // closes the sheet.
        ExpectDialog("Customize", [&](Window sheet) {
            // Keys go to whichever window has the focus, so typing waits for the sheet to get it.
            EXPECT_SOON(sheet.HasFocus());
            PressKeys(keys);
            user(sheet);
            sheet.Item(IDCANCEL).Click();
        });
        Frame().SendCommand(ID_CUSTOMIZE);
    }

    // A refusal leaves the dialog open, so several attempts can follow one another in one handler.
    // Without one, OK is expected to close it.
    static void TryName(Window dialog, int id, const char* text, const char* refusal = nullptr)
    {
        dialog.Item(id).SetText(text);
        if (refusal)
            ExpectMessageBox(refusal);
        dialog.Item(IDOK).Click();
    }
};

TEST_F(OptionsSheet, WhatApplyHasTakenOutlivesCancel)
{
    // The X typed after 150 must leave no trace in the week limit.
    Customize("0 Alt+W 1 5 0 X Alt+B Ctrl+Tab", [](Window sheet) {
        sheet.Item(IDC_SUNRISE).SetText("18");
        sheet.Item(IDC_CHIMES_ON).SetChecked(false);
        ExpectMessageBox("Some customization data is incorrect.");
        // Apply complains about the sunrise of 18 but still stores the rest: the sunrise stays 6
        // while the chimes go off.
        sheet.Item(ID_APPLY_NOW).Click();
        // Changed after Apply, so Cancel discards it and the animation is still on in the store.
        sheet.Item(IDC_ANIMATION_ON).SetChecked(false);
        EXPECT_EQ(sheet.Item(IDC_WEEK_LIMIT).Text(), "150");
    });
    // A fresh object loads the stored values, so the checks do not see what is merely held in
    // memory.
    CSchedSettings stored;
    stored.Load();
    EXPECT_EQ(stored.GetGridInterval(), 30);
    EXPECT_EQ(stored.GetWeekViewLimit(), 150);
    EXPECT_EQ(stored.GetTrayClick(), TrayClick::Double);
    EXPECT_EQ(stored.GetSunrise(), 6);
    EXPECT_FALSE(stored.AreChimesOn());
    EXPECT_TRUE(stored.IsAnimationOn());
}

TEST_F(OptionsSheet, SemaphoresAreCheckedBeforeTheyAreNamedOrDeleted)
{
    AddMessage("Job")->SetSemaphore(SemaphoreUse::OnSuccess, {Doc().GetSchedule().AddSemaphore("Used", "used")});
    Customize("Ctrl+Tab Ctrl+Tab", [](Window sheet) {
        const Window list = sheet.Item(IDC_SEMAPHORE_LIST);
        ExpectMessageBox("this semaphore because it is used by task:\nJob");
        sheet.Item(IDC_LIST_DELETE).Click();

        ExpectDialog("Semaphore", [](Window dialog) {
            // The attempts share one dialog and each meets a different check: a description
            // already taken, the external name of a semaphore in use, and a backslash in the name.
            // An empty external name passes.
            TryName(dialog, IDC_SEMAPHORE_DESCRIPTION, "Used", "description is used already");
            dialog.Item(IDC_SEMAPHORE_DESCRIPTION).SetText("Spare");
            TryName(dialog, IDC_EXTERNAL_NAME, "used", "being used by task:\nJob");
            TryName(dialog, IDC_EXTERNAL_NAME, "a\\b", "External Name of the semaphore is incorrect");
            TryName(dialog, IDC_EXTERNAL_NAME, "");
        });
        sheet.Item(IDC_LIST_NEW).Click();
        ExpectDialog("Semaphore", [](Window dialog) { TryName(dialog, IDC_EXTERNAL_NAME, "spare"); });
        // Edit and the later Delete are clicked without selecting a row, so New has to leave its
        // entry selected.
        sheet.Item(IDC_LIST_EDIT).Click();
        EXPECT_THAT(list.Items(1), ElementsAre("used", "spare"));

        sheet.Item(IDC_LIST_DELETE).Click();
        EXPECT_THAT(list.Items(), ElementsAre("Used"));
    });
}

TEST_F(OptionsSheet, SoundsAreCheckedBeforeTheyAreNamedOrDeleted)
{
    const TaskPtr task = AddMessage("Job");
    Customize("Ctrl+Shift+Tab", [&](Window sheet) {
        EXPECT_FALSE(sheet.Item(IDC_LIST_DELETE).IsEnabled());
        ExpectDialog("Sound", [](Window dialog) {
            TryName(dialog, IDC_SOUND_DESCRIPTION, "On success", "description is used already");
            TryName(dialog, IDC_SOUND_DESCRIPTION, "Gong");
        });
        sheet.Item(IDC_LIST_NEW).Click();
        ExpectDialog("Sound", [](Window dialog) { TryName(dialog, IDC_SOUND_DESCRIPTION, "Bell"); });
        sheet.Item(IDC_LIST_EDIT).Click();
        EXPECT_EQ(sheet.Item(IDC_SOUND_LIST).Items().back(), "Bell");

        // The task changes while the sheet is open, so the check on deletion has to look at the
        // tasks as they are now. Taking the sound away again lets the second Delete pass without a
        // message.
        task->SetSound(TaskEvent::Failure, kFirstUserSound);
        ExpectMessageBox("this sound because it is used by task:\nJob");
        sheet.Item(IDC_LIST_DELETE).Click();
        task->SetSound(TaskEvent::Failure, kNoSound);
        sheet.Item(IDC_LIST_DELETE).Click();
        EXPECT_EQ(sheet.Item(IDC_SOUND_LIST).Items().back(), "On failure");
    });
}

} // namespace
