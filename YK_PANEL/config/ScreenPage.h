#pragma once

#include "config/ConfigurationPage.h"
#include "config/ScreenSaver.h"

/// The bars of the main window, the panels' options and the system's screen saver.
class CScreenPage : public CConfigurationPage {
public:
    CScreenPage();

    void Load() override;
    void Save() override;

protected:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange& exchange) override;
    bool OnInitDialog() override;

private:
    void EnableControls();
    void OnPreview();

    ScreenSettings m_screen;
    PanelSettings m_panel;
    ScreenSaverSettings m_saver;
    ScreenSaverSettings m_loadedSaver;
    CComboBox m_saverList;
};
