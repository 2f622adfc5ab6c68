#pragma once

#include "PanelApi.h"
#include "framework/Controls.h"
#include "obj/Filter.h"

/// A drop-down list of the stored filters: none, the unnamed one, and the named ones.
class YK_PANEL_API CFilterCombo : public CComboBox {
public:
    /// Reads the names from the settings. The selection stays, and at first is no filter.
    void Fill() const;
    /// Null when no filter is chosen.
    const CFilter* GetChosenFilter() const;
    /// Opens the filter dialog on the chosen filter, and on OK chooses the one that the dialog ends on. The unnamed
    /// filter starts as `unnamed`, or cleared. False after Cancel.
    bool Edit(const CFilter* unnamed = nullptr) const;
};
