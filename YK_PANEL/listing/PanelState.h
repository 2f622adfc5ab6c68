#pragma once

#include "listing/SortOrder.h"
#include "obj/Filter.h"

#include <array>

/// The columns of the full panel, from left to right.
enum PanelColumn { kNameColumn, kSizeColumn, kTimeColumn, kAttributesColumn, kPanelColumnCount };

using ColumnWidths = std::array<int, kPanelColumnCount>;

/// How the user has set a panel up, apart from its columns.
struct PanelSetup {
    SortOrder order;
    CFilter filter;
    bool useFilter = false;
};

/// What the profile keeps for the list panes of one column of the grid.
class YK_PANEL_API CPanelState {
public:
    explicit CPanelState(int column);

    PanelSetup LoadSetup() const;
    void SaveSetup(const PanelSetup& setup) const;
    ColumnWidths LoadWidths() const;
    void SaveWidths(const ColumnWidths& widths) const;
    /// Empty when none is stored.
    CString LoadDirectory() const;
    void SaveDirectory(const CString& path) const;
    CString LoadFocusHistory() const;
    void SaveFocusHistory(const CString& text) const;
    void SaveCursor(int index) const;

private:
    int m_column;
    CString m_section;
};
