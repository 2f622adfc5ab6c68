#pragma once

#include "config/ConfigurationPage.h"

/// What the Alt key and the right mouse button do in a panel.
class CModePage : public CConfigurationPage {
public:
    CModePage();

    void Load() override;
    void Save() override;

protected:
    void DoDataExchange(CDataExchange& exchange) override;

private:
    // The radio buttons are in the order of the enumerations.
    int m_altKeyPurpose = -1;
    int m_rightButtonPurpose = -1;
};
