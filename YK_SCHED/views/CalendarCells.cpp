#include "views/CalendarCells.h"

#include "framework/AnsiText.h"
#include "model/LocaleText.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

constexpr int kWeeksShown = 6;
constexpr int kMonthColumns = 3;

int GetLengthOfPreviousMonth(const WallTime& date)
{
    return date.month == 0 ? DaysInMonth(kMonthsPerYear - 1, date.year - 1) : DaysInMonth(date.month - 1, date.year);
}

} // namespace

void CCalendarCells::ShowMonth(WallTime date, WallTime today, int firstWeekday)
{
    const auto isPast = [&](int day) {
        return std::tie(date.year, date.month, day) < std::tie(today.year, today.month, today.day);
    };
    if (isPast(date.day))
        date = today;
    m_date = WallTime{date.year, date.month, date.day};
    m_field = SchedField::Day;

    const int lead = (WallTime{date.year, date.month}.GetWeekday() - firstWeekday + kDaysPerWeek) % kDaysPerWeek;
    const int length = DaysInMonth(date.month, date.year);
    m_cells.clear();
    for (int day = -lead; day < kWeeksShown * kDaysPerWeek - lead; ++day) {
        const int bit = day < 0 ? day + GetLengthOfPreviousMonth(date) : day % length;
        m_cells.push_back({.bit = bit,
                           .text = CSchedSets::FormatValue(SchedField::Day, bit),
                           .greyed = day < 0 || day >= length || isPast(day),
                           .selected = day == date.day});
    }
    m_focus = lead + date.day;
}

void CCalendarCells::ShowField(const CSchedSets& sets, SchedField field)
{
    *this = {};
    m_field = field;
    for (int bit = 0; bit < sets[field].GetCount(); ++bit) {
        const CString text = field == SchedField::Month ? GetLocaleText(LOCALE_SABBREVMONTHNAME1 + bit)
                                                        : CSchedSets::FormatValue(field, bit);
        m_cells.push_back({.bit = bit, .text = text, .selected = sets[field].Test(bit)});
    }
}

int CCalendarCells::GetColumns() const
{
    return m_field == SchedField::Month ? kMonthColumns : kDaysPerWeek;
}

void CCalendarCells::WriteToSets(CSchedSets& sets) const
{
    for (const Cell& cell : m_cells) {
        if (cell.selected)
            sets.SetField(m_field, cell.bit);
    }
}

void CCalendarCells::Select(int cell, SelectKeys keys)
{
    const int previousFocus = std::exchange(m_focus, cell);
    Cell& chosen = m_cells.at(cell);
    if (chosen.greyed)
        return;
    if (m_date) {
        m_date->day = chosen.bit;
        keys = {};
    }
    if (!keys.control) {
        for (Cell& each : m_cells)
            each.selected = false;
    }
    if (keys.shift) {
        m_anchor = m_anchor.value_or(previousFocus);
        SelectRange(*m_anchor, cell);
    } else {
        m_anchor.reset();
        chosen.selected = !chosen.selected;
    }
}

void CCalendarCells::MoveTo(int cell, SelectKeys keys)
{
    cell = (cell + GetCount()) % GetCount();
    if (keys.control && !keys.shift)
        m_focus = cell;
    else
        Select(cell, keys);
}

void CCalendarCells::SelectRange(int from, int to)
{
    for (int cell = std::min(from, to); cell <= std::max(from, to); ++cell)
        m_cells[cell].selected = true;
}
