/*
 * Refills the list with redrawing off and lets it scroll sideways by up to the screen's width, so
 * that long paths can be read.
 */
#include "operations/SyncListBox.h"

void CSyncListBox::SetEntries(const std::vector<SyncEntry>& entries) const
{
    SetRedraw(false);
    ResetContent();
    for (const SyncEntry& entry : entries)
        AddString(entry.path);
    SetSel(kNone);
    SetHorizontalExtent(entries.empty() ? 0 : GetSystemMetrics(SM_CXSCREEN));
    EnableWindow(!entries.empty());
    SetRedraw(true);
    Invalidate();
}
