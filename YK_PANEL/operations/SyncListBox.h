#pragma once

#include "framework/Controls.h"
#include "operations/Synchronizer.h"

/// One side's list of a synchronization: the full path of each entry, which starts selected, so that what the user
/// leaves selected is copied.
class YK_PANEL_API CSyncListBox : public CListBox {
public:
    /// In place of those it listed. A list without entries is disabled.
    void SetEntries(const std::vector<SyncEntry>& entries) const;
};
