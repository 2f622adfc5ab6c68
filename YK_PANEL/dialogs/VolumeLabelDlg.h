#pragma once

#include "PanelApi.h"
#include "util/YKDialog.h"

/// Shows and changes the label of a volume.
class YK_PANEL_API CVolumeLabelDlg : public CYKDialog {
public:
    /// `root` ends with a backslash.
    explicit CVolumeLabelDlg(const CString& root, HWND parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    CString m_root;
    CString m_label;
};
