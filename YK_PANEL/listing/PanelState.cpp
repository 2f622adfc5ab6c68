/*
 * Reads and writes the settings of one panel column in the application's profile. The constructor
 * makes a section name of the column number, Settings\Panel1 for 1, and the methods work in that
 * section, so the panes of one column share their settings. Nothing is cached: a load reads the
 * profile anew, and a save writes at once. The key names are a stored format, and renaming one
 * would lose what users have saved under it.
 */
#include "listing/PanelState.h"

#include "framework/WinApp.h"

namespace {

constexpr const char* kCursor = "CurrentSel";
constexpr const char* kDirection = "Ascending";
constexpr const char* kSortId = "Sortitem";
constexpr const char* kUseFilter = "UseFilter";
constexpr const char* kDirectory = "ObjectName";
constexpr const char* kFocusHistory = "PanelSelection";

// LoadSetup looks at the sign alone: a stored 0 or 1 reads as ascending and -1 as descending.
constexpr int kAscending = 1;
constexpr int kDescending = -1;

struct StoredWidth {
    const char* name;
    int initial;
};

// Indexed by PanelColumn, so the rows must stay in the order of that enumeration, and a new column
// needs its row here.
constexpr StoredWidth kWidths[kPanelColumnCount] = {{"szRegistryNameWidth", 120},
                                                    {"szRegistrySizeWidth", 80},
                                                    {"szRegistryTimeWidth", 150},
                                                    {"szRegistryAttrWidth", 80}};

} // namespace

CPanelState::CPanelState(int column) : m_column(column), m_section(FormatText("Settings\\Panel%d", column)) {}

PanelSetup CPanelState::LoadSetup() const
{
    const CWinApp& app = *AfxGetApp();
    PanelSetup setup;
    // The profile holds an id and not the key itself, so the two functions must stay each other's
    // counterpart. SortIdOf wants the column too, while SortKeyOf manages with the id.
    setup.order.key = SortKeyOf(app.GetProfileInt(m_section, kSortId, 0));
    setup.order.ascending = app.GetProfileInt(m_section, kDirection, kAscending) >= 0;
    setup.useFilter = app.GetProfileInt(m_section, kUseFilter, false);
    // The filter is loaded and saved even when it is not in use, so switching it off does not lose
    // it.
    setup.filter.LoadFilter(m_section);
    return setup;
}

void CPanelState::SaveSetup(const PanelSetup& setup) const
{
    CWinApp& app = *AfxGetApp();
    app.WriteProfileInt(m_section, kDirection, setup.order.ascending ? kAscending : kDescending);
    app.WriteProfileInt(m_section, kSortId, SortIdOf(setup.order.key, m_column));
    app.WriteProfileInt(m_section, kUseFilter, setup.useFilter);
    setup.filter.SaveFilter(m_section);
}

ColumnWidths CPanelState::LoadWidths() const
{
    ColumnWidths widths;
    for (int column = 0; column < kPanelColumnCount; ++column)
        widths[column] = AfxGetApp()->GetProfileInt(m_section, kWidths[column].name, kWidths[column].initial);
    return widths;
}

void CPanelState::SaveWidths(const ColumnWidths& widths) const
{
    for (int column = 0; column < kPanelColumnCount; ++column)
        AfxGetApp()->WriteProfileInt(m_section, kWidths[column].name, widths[column]);
}

CString CPanelState::LoadDirectory() const
{
    return AfxGetApp()->GetProfileString(m_section, kDirectory);
}

void CPanelState::SaveDirectory(const CString& path) const
{
    AfxGetApp()->WriteProfileString(m_section, kDirectory, path);
}

CString CPanelState::LoadFocusHistory() const
{
    return AfxGetApp()->GetProfileString(m_section, kFocusHistory);
}

void CPanelState::SaveFocusHistory(const CString& text) const
{
    AfxGetApp()->WriteProfileString(m_section, kFocusHistory, text);
}

void CPanelState::SaveCursor(int index) const
{
    AfxGetApp()->WriteProfileInt(m_section, kCursor, index);
}
