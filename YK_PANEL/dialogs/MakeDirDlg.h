#pragma once

#include "PanelApi.h"
#include "frame/YKView.h"
#include "util/YKDialog.h"

/// Makes a directory, with the levels above it that are missing, starting from the one that a pane shows.
class YK_PANEL_API CMakeDirDlg : public CYKDialog {
public:
    explicit CMakeDirDlg(CYKView& owner);

    /// Makes the directory `name`, relative to `basePath`, where that path leads: on a disk, in an archive or on the
    /// linked PC. The full path of the new directory; empty when the user has been told why there is none.
    static CString Make(const CString& basePath, const CString& name);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void ShowInPanes(const CString& path) const;

    CYKView& m_owner;
    CString m_basePath;
    CMruCombo m_history;
};
