#pragma once

#include "views/CalendarCaption.h"
#include "views/CalendarCells.h"

class CDC;

/// A grid in which the user picks a date, days of the month or months. Binding creates it in the place, and under the
/// id, of a dialog's placeholder control.
class CCalendarGrid : public CWnd {
public:
    /// A month's calendar under a caption, for one date that is not in the past.
    void Bind(WindowRef placeholder, SchedTime date);
    /// The days or the months of a schedule, for any number of them.
    void Bind(WindowRef placeholder, const CSchedSets& sets, SchedField field);

    void SetDate(SchedTime date) { ShowMonth(ToWallTime(date)); }
    /// The start of the picked day.
    SchedTime GetDate() const { return FromWallTime(m_cells.GetDate()); }
    void WriteToSets(CSchedSets& sets) const { m_cells.WriteToSets(sets); }
    /// The window gets the command ID_DATE_PICKED when the user picks a date.
    void SetNotifyTarget(HWND target) { m_notifyTarget = target; }

    /// Row -1 holds the names of the weekdays.
    CRect GetCellRect(int column, int row) const;

protected:
    const MessageMap& GetMessageMap() const override;

private:
    void Replace(WindowRef placeholder, const CRect& rect, HWND previous);
    void ShowMonth(WallTime date);
    CRect GetCellRect(int cell) const;
    void OnSelectionChanged();

    void OnPaint();
    void DrawWeekdays(const CDC& dc) const;
    void OnKeyDown(UINT key);
    void OnLButtonDown(UINT keys, CPoint point);

    CCalendarCells m_cells;
    CCalendarCaption m_caption;
    WindowRef m_notifyTarget;
};
