#pragma once

#include "PanelApi.h"
#include "framework/Controls.h"
#include "util/YKDialog.h"

/// Asks which of some drives is to be formatted.
class YK_PANEL_API CDriveChoiceDlg : public CYKDialog {
public:
    /// Each text begins with a drive's letter.
    explicit CDriveChoiceDlg(std::vector<CString> drives, HWND parent = nullptr);

    /// In upper case; known after OK.
    char GetLetter() const { return m_letter; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::vector<CString> m_drives;
    CComboBox m_combo;
    char m_letter = '\0';
};
