#pragma once

#include "PanelApi.h"
#include "util/YKDialog.h"

/// Facts about the computer, its memory and its drivers.
class YK_PANEL_API CSystemInfoDlg : public CYKDialog {
public:
    explicit CSystemInfoDlg(HWND parent = nullptr);

protected:
    bool OnInitDialog() override;

private:
    void ShowMemory() const;
    void ShowDrivers() const;
};
