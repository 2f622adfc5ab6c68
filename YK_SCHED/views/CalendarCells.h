#pragma once

#include "model/SchedSets.h"

#include <optional>
#include <vector>

/// The keys that are held down while a cell is chosen.
struct SelectKeys {
    bool shift = false;
    bool control = false;
};

/// The cells of a calendar grid, row by row, and their selection: one day of a month, or any bits of a schedule's
/// field.
class CCalendarCells {
public:
    struct Cell {
        /// The day or the month, from 0.
        int bit;
        CString text;
        /// A greyed cell cannot be selected.
        bool greyed = false;
        bool selected = false;
    };

    /// Six weeks round the month of `date`, with that day selected. A date in the past becomes today.
    void ShowMonth(WallTime date, WallTime today, int firstWeekday);
    /// The days 1 to 31 and "#", or the twelve months.
    void ShowField(const CSchedSets& sets, SchedField field);

    const std::vector<Cell>& GetCells() const { return m_cells; }
    int GetCount() const { return static_cast<int>(m_cells.size()); }
    int GetColumns() const;
    int GetRows() const { return (GetCount() + GetColumns() - 1) / GetColumns(); }
    bool IsMonthShown() const { return m_date.has_value(); }
    int GetFocusCell() const { return m_focus; }

    /// The selected day of the month that is shown. There always is one.
    WallTime GetDate() const { return m_date.value(); }
    /// Adds the selection to the field that is shown.
    void WriteToSets(CSchedSets& sets) const;

    /// What a click on the cell does.
    void Select(int cell, SelectKeys keys);
    /// What an arrow key does; moves past either end come in at the other.
    void MoveTo(int cell, SelectKeys keys);

private:
    void SelectRange(int from, int to);

    std::vector<Cell> m_cells;
    SchedField m_field = SchedField::Day;
    std::optional<WallTime> m_date;
    int m_focus = 0;
    std::optional<int> m_anchor;
};
