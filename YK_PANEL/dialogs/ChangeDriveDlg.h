#pragma once

#include "PanelApi.h"
#include "framework/Controls.h"
#include "util/YKDialog.h"

#include <list>
#include <optional>

/// The row of drive buttons, in pixels. The more drives there are, the narrower their buttons.
struct YK_PANEL_API DriveButtonRow {
    static DriveButtonRow For(int drives);

    int buttonWidth;
    int gap;
    int firstLeft;
    int totalWidth;
};

/// A button that tells its dialog when it gets the focus.
class CDriveButton : public CButton {
protected:
    const MessageMap& GetMessageMap() const override;

private:
    void OnSetFocus();
};

/// Offers one button for each drive. `DoModal` answers the letter that was chosen, or IDCANCEL.
class YK_PANEL_API CChangeDriveDlg : public CYKDialog {
public:
    /// Appears over `pane`, which stands in a column of the grid and shows `currentPath`.
    CChangeDriveDlg(HWND pane, std::optional<int> column, const CString& currentPath);

    void ShowDriveName(UINT buttonId) const;

protected:
    const MessageMap& GetMessageMap() const override;
    bool OnInitDialog() override;

private:
    /// Answers the new width of the client area.
    int WidenTo(int rowWidth) const;
    void CreateButtons();
    void CenterOnPane() const;
    void OnDrive(UINT buttonId);

    WindowRef m_pane;
    std::optional<int> m_column;
    CString m_currentPath;
    std::list<CDriveButton> m_buttons;
};
