#pragma once

#include "framework/ControlBar.h"

/// A bar made from the template of a child dialog. Its buttons are commands, greyed and labelled as menu items are.
class FRAMEWORK_API CDialogBar : public CControlBar {
public:
    bool Create(CFrameWnd& frame, UINT templateId, UINT id, BarAlignment alignment = CBRS_TOP);

    int CalcFixedHeight() const override { return m_height; }
    bool PreTranslateMessage(MSG& message) override;

protected:
    void OnUpdateCmdUI(CFrameWnd& frame) override;

private:
    int m_height = 0;
};
