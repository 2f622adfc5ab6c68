#pragma once

#include "bars/PlainBar.h"
#include "drives/DriveDlg.h"

class CYKFrameWnd;

/// The caption of a pane. A click on its icon opens the drive popup.
class CYKTitleBar : public CPlainBar {
public:
    explicit CYKTitleBar(CYKFrameWnd& frame) : m_frame(frame) {}

    bool Create();
    int CalcFixedHeight() const override { return GetSystemMetrics(SM_CYCAPTION); }

protected:
    const MessageMap& GetMessageMap() const override;

private:
    void OnPaint();
    void OnLButtonDown(UINT keys, CPoint point);

    CYKFrameWnd& m_frame;
    CYKDriveDlg m_drivePopup;
};
