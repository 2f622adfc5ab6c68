#pragma once

#include "obj/Registry.h"
#include "util/YKDialog.h"

/// A page of the configuration sheet.
class CConfigurationPage : public CYKPropertyPage {
public:
    using CYKPropertyPage::CYKPropertyPage;

    /// Copies the settings into the members, before the page has a window.
    virtual void Load() = 0;
    /// Copies the members, into which the sheet has had the controls read, back into the settings.
    virtual void Save() = 0;

    void OnOK() override { Save(); }
};
