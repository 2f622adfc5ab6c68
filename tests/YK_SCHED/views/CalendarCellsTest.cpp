/*
 * Checks which cells of the calendar can be chosen and how Shift and Control combine them, first
 * for the days of a month and then for the day field of a task's sets.
 */
#include "views/CalendarCells.h"

#include "../SchedTestSupport.h"
#include "model/LocaleText.h"

namespace {

TEST(CalendarCells, OnlyDaysOfTheMonthFromTodayOnCanBePicked)
{
    // Month and day count from 0, so this is 10 June 2030. A date before it moves up to it.
    const WallTime today{2030, 5, 9};
    CCalendarCells cells;
    cells.ShowMonth({2029, 11, 30}, today, kMonday);
    EXPECT_EQ(cells.GetDate(), today);
    EXPECT_STREQ(cells.GetCells()[0].text, "27");
    EXPECT_STREQ(cells.GetCells()[5].text, "1");

    cells.Select(20, {.shift = true, .control = true});
    // These cells are 27 May, 9 June and 1 July: another month or before today, so the selection
    // stays on 16 June.
    for (const int greyed : {0, 13, 35}) {
        cells.Select(greyed, {});
        EXPECT_EQ(cells.GetDate(), (WallTime{2030, 5, 15})) << greyed;
    }
    EXPECT_EQ(std::ranges::count_if(cells.GetCells(), &CCalendarCells::Cell::selected), 1);

    cells.ShowMonth({2031, 0, 0}, today, kSunday);
    EXPECT_EQ(cells.GetFocusCell(), 3);
}

TEST(CalendarCells, ShiftTakesARangeAndControlOneMore)
{
    CCalendarCells cells;
    cells.ShowField(MakeSets("0"), SchedField::Day);
    const auto days = [&] {
        CSchedSets sets;
        cells.WriteToSets(sets);
        return sets.FormatField(SchedField::Day);
    };
    cells.Select(4, {});
    cells.Select(9, {.shift = true});
    // The range still starts at cell 4, so cells 2 to 4 replace 4 to 9.
    cells.Select(2, {.shift = true});
    EXPECT_STREQ(days(), "3-5");
    cells.Select(3, {.control = true});
    // Moves the focus alone, to the last of the 32 cells.
    cells.MoveTo(-1, {.control = true});
    EXPECT_STREQ(days(), "3,5");
    cells.Select(cells.GetFocusCell(), {.control = true});
    EXPECT_STREQ(days(), "3,5,#");
    EXPECT_EQ(cells.GetCount(), 32);
}

} // namespace
