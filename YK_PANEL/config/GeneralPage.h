/*
 * The members hold copies of the settings between Load and Save, so the controls can be edited
 * without touching the registry object.
 */
#pragma once

#include "common/PictureButton.h"
#include "config/ConfigurationPage.h"

/// The confirmations, the editor and the saving of the setup.
class CGeneralPage : public CConfigurationPage {
public:
    CGeneralPage();

    void Load() override;
    void Save() override;

protected:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange& exchange) override;
    bool OnInitDialog() override;

private:
    void OnBrowse();

    ConfirmationSettings m_confirmations;
    EditorSettings m_editor;
    bool m_passwordProtection = false;
    bool m_autoSave = true;
    // Has a window only from the first data exchange on.
    CPictureButton m_browse;
};
