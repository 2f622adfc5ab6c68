#pragma once

#include "PanelApi.h"
#include "frame/YKView.h"
#include "util/YKDialog.h"

/// Makes a directory, with the levels above it that are missing, starting from the one that a pane shows.
class YK_PANEL_API CMakeDirDlg : public CYKDialog {
public:
    explicit CMakeDirDlg(CYKView& owner);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    /// The full path of the new directory; empty when the user has been told why there is none.
    CString Make(const CString& name) const;
    void ShowInPanes(const CString& path) const;

    CYKView& m_owner;
    CString m_basePath;
    CMruCombo m_history;
};
