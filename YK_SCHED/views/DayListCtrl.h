#pragma once

#include "framework/Gdi.h"
#include "views/DayEntries.h"
#include "views/InPlaceEdit.h"
#include "views/SchedListCtrl.h"

/// The list of the Day and Week views: one row for each launch. It draws its rows itself.
class CDayListCtrl : public CSchedListCtrl {
public:
    bool CreateIn(HWND view, CSchedDoc& doc) override;
    void Refill(RefillCause cause) override;
    SchedSelection GetSelection() const override;
    SchedTime GetTimeAt(CPoint point) const override;
    void ResizeColumns() override;

protected:
    const MessageMap& GetMessageMap() const override;
    CString GetCellText(int row, int column) const override;
    void RenameSelectedRow() override;
    void DrawItem(const DRAWITEMSTRUCT& item) override;

private:
    enum ColumnIndex { kTime, kDescription, kColumnCount };

    /// The rows from `first` up to, and not including, `end`.
    struct RowRange {
        int first;
        int end;
    };

    void TurnToSelectedTask();
    std::vector<DayEntry> ListEntries(SchedTime midnight) const;
    /// An entry without a time for a row that does not exist.
    DayEntry GetEntry(int row) const;
    int FindFirstRowFrom(SchedTime time) const;
    RowRange GetRowsOfDay(SchedTime time) const;
    void RestoreSelection(RowRange rows, int fallbackOffset);
    void ScrollToTop(int row);
    void ShowDateOf(int row);

    CRect GetCellRect(int row, int column) const;
    void DrawCell(const CDC& dc, int row, int column, int image, int textColor, int backColor) const;

    void OnItemChanged();
    void OnScroll();
    void OnLButtonDown(UINT keys, CPoint point);
    void OnLButtonDblClk();
    void OnTimer(UINT_PTR timerId);

    std::vector<DayEntry> m_entries;
    DayEntry m_selected;
    bool m_refilling = false;
    CInPlaceEdit m_edit;
};
