#pragma once

#include "framework/Controls.h"
#include "framework/Dialog.h"

/// The drives, each standing for its current directory. It answers its dialog with OK or Cancel.
class CYKDriveListBox : public CListBox {
public:
    /// Selects the current drive, if the current directory is on one.
    void Fill();

protected:
    const MessageMap& GetMessageMap() const override;
    void DrawItem(const DRAWITEMSTRUCT& item) override;
    void MeasureItem(MEASUREITEMSTRUCT& item) override;

private:
    void OnMouseMove(UINT keys, CPoint point);
    void OnLButtonUp();
    void OnKillFocus();
};

/// A popup that sends the active pane to another drive. It closes when it loses the focus.
class CYKDriveDlg : public CDialog {
public:
    CYKDriveDlg();

    /// Shows the popup beside a point of the screen.
    void Open(HWND owner, CPoint point);

protected:
    void DoDataExchange(CDataExchange& exchange) override;
    void OnOK() override;

private:
    void PlaceAt(CPoint point);

    CYKDriveListBox m_list;
};
