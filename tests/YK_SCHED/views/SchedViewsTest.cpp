/*
 * Checks that the overview, the day and week lists and the calendar agree on the selected task and
 * the shown date while the user moves between them. The tests send commands and keys to the real
 * frame window and read the lists back. Show has to run before keys are pressed, because it waits
 * until the list has the focus. The document's shown date links the lists with the calendar.
 */
#include "../SchedAppTest.h"

#include "model/WhenText.h"
#include "res/ViewIds.h"
#include "views/CalendarGrid.h"

namespace {

using testing::ElementsAre;

class SchedViews : public SchedAppTest {
protected:
    Window Item(int id) { return Window(Frame()).Item(id); }

    Window Show(UINT command)
    {
        Frame().SendCommand(command);
        const Window list = Item(command == ID_VIEW_OVERVIEW ? IDC_TASK_LIST : IDC_DAY_LIST);
        EXPECT_SOON(list.HasFocus());
        return list;
    }

    // Asks the calendar window itself, so a calendar that fails to follow the list is noticed.
    SchedTime GetCalendarDate() { return CWnd::FromHandle<CCalendarGrid>(Item(IDC_CALENDAR))->GetDate(); }
};

TEST_F(SchedViews, TheOverviewKeepsItsSelectionAndRenamesInPlace)
{
    const Window list = Show(ID_VIEW_OVERVIEW);
    EXPECT_EQ(Frame().GetCommandState(ID_TASK_DELETE).Enabled(), false);
    AddMessage("a");
    const TaskPtr task = AddMessage("b");
    list.Select(1);
    // Adding a task must not move the selection, or Enter would rename the wrong one.
    AddMessage("c");

    PressKeys("Enter");
    EXPECT_TRUE(task->IsBeingEdited());
    TypeText("renamed");
    PressKeys("Enter");
    EXPECT_THAT(list.Items(), ElementsAre("a", "renamed", "c"));
    EXPECT_FALSE(task->IsBeingEdited());

    Doc().SetShownDate(June(3, 0, 0));
    const Window day = Show(ID_VIEW_DAY);
    EXPECT_EQ(day.Items(1).at(day.Selection()), "renamed");
    // The day list sorts tasks of equal time by name: a, c, renamed. Up therefore reaches "c",
    // which is row 2 in the overview.
    PressKeys("Up");
    const Window again = Show(ID_VIEW_OVERVIEW);
    EXPECT_EQ(again.Selection(), 2);

    ExpectMessageBox("delete\n\"c\"", IDYES);
    // With the last row deleted, the selection falls back to the new last row, 1.
    PressKeys("End Delete");
    EXPECT_SOON_EQ(again.ItemCount(), 2);
    EXPECT_EQ(again.Selection(), 1);

    // The question has given the keyboard back.
    PressKeys("Up");
    EXPECT_EQ(again.Selection(), 0);
    Show(ID_VIEW_DAY);
}

TEST_F(SchedViews, AGridRowBecomesAMessageAndNoRenamingLeavesItsTaskBlocked)
{
    Doc().SetShownDate(June(3, 0, 0));
    const Window list = Show(ID_VIEW_DAY);
    ASSERT_EQ(list.ItemCount(), 48);
    // The empty day has 48 half-hour rows, so row 29 stands for 29 * 30 = 870 minutes, or 14:30.
    list.Select(29);
    PressKeys("Enter");
    TypeText("Call home");
    PressKeys("Enter");
    const TaskPtr task = Doc().GetSchedule().GetTasks().at(0);
    EXPECT_EQ(task->GetNextLaunch(), June(3, 14, 30));
    EXPECT_EQ(list.Items(1).at(list.Selection()), "Call home");

    // However the renaming ends, by Esc, by moving the focus away or by a shortcut, the task must
    // be released and the typed "x" dropped.
    for (const char* ending : {"Esc", "Tab Tab Tab", "Ctrl+3", "Ctrl+1"}) {
        PressKeys("Enter");
        EXPECT_TRUE(task->IsBeingEdited()) << ending;
        TypeText("x");
        PressKeys(ending);
        EXPECT_FALSE(task->IsBeingEdited()) << ending;
    }
    EXPECT_STREQ(task->GetName(), "Call home");
}

TEST_F(SchedViews, TheWeekTurnsToTheTaskThatWasSelected)
{
    AddMessage("a", June(6, 10, 0));
    Doc().SetShownDate(June(4, 0, 0));
    const Window week = Show(ID_VIEW_WEEK);
    EXPECT_EQ(week.Items(1).at(week.Selection()), "a");
    EXPECT_EQ(GetCalendarDate(), June(6, 0, 0));
}

TEST_F(SchedViews, ADayThatTheWeekLeavesOutSelectsNothing)
{
    // Without the grid, a day that has no tasks has no row in the week.
    Doc().GetSettings().SetGridShown(false);
    AddMessage("a", June(4, 10, 0));
    AddMessage("b", June(6, 10, 0));
    Doc().SetShownDate(June(4, 0, 0));
    const Window week = Show(ID_VIEW_WEEK);
    // Moves to the calendar and one day on, to a day without a row. The next Right reaches a day
    // with a task, and a row is selected again.
    PressKeys("Tab Tab Right");
    EXPECT_EQ(week.Selection(), -1);
    PressKeys("Right");
    EXPECT_GT(week.Selection(), 0);
}

TEST_F(SchedViews, TheCalendarAndTheWeekFollowEachOther)
{
    Doc().SetShownDate(June(4, 0, 0));
    const Window list = Show(ID_VIEW_WEEK);
    AddMessage("a", June(5, 10, 0));
    EXPECT_EQ(Frame().GetCommandState(ID_VIEW_WEEK).Checked(), true);

    PressKeys("Tab Tab Right");
    EXPECT_EQ(Doc().GetShownDate(), June(5, 0, 0));
    EXPECT_TRUE(Frame().GetWindowText().EndsWith(FormatDate(June(5, 0, 0), DATE_LONGDATE)));
    // The week scrolls so that the header of the chosen day is its top row.
    EXPECT_EQ(list.Items(1).at(list.Send(LVM_GETTOPINDEX)), FormatDate(June(5, 0, 0), DATE_LONGDATE).Str());

    // The commands still mean the list, while the calendar has the focus and its view is the active one.
    Frame().SetActiveView(Doc().GetViews().front());
    const std::vector<std::string> rows = list.Items(1);
    list.Select(static_cast<int>(std::ranges::find(rows, "a") - rows.begin()));
    EXPECT_EQ(Frame().GetCommandState(ID_TASK_DELETE).Enabled(), true);

    // Scrolling back brings earlier days to the top, and the calendar follows. The refresh after
    // it must keep both the scroll position and the selected row.
    list.Send(WM_VSCROLL, SB_PAGEUP);
    list.Send(WM_VSCROLL, SB_PAGEUP);
    EXPECT_LT(GetCalendarDate(), June(5, 0, 0));
    const LRESULT top = list.Send(LVM_GETTOPINDEX);
    Doc().OnRefresh();
    EXPECT_EQ(list.Send(LVM_GETTOPINDEX), top);
    EXPECT_EQ(rows.at(list.Selection()), "a");

    PressKeys("Shift+Tab Up");
    // The helper makes dates in June alone, so 1 July is written as the day after 30 June.
    EXPECT_EQ(Doc().GetShownDate(), AddDays(June(30, 0, 0), 1));
}

} // namespace
