#pragma once

#include "config/ColorPage.h"
#include "config/GeneralPage.h"
#include "config/ModePage.h"
#include "config/ScreenPage.h"

/// The configuration dialog. Its pages edit copies; OK takes over those that were shown and stores all settings.
class CConfigurationSheetDlg : public CPropertySheet {
public:
    CConfigurationSheetDlg(UINT captionId, HWND parent, int firstPage = 0);

protected:
    const MessageMap& GetMessageMap() const override;
    bool Apply() override;

private:
    void OnHelp();

    CGeneralPage m_general;
    CScreenPage m_screen;
    CColorPage m_color;
    CModePage m_mode;
};
