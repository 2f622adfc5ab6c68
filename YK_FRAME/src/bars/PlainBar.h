#pragma once

#include "framework/ControlBar.h"

/// A bar that is no common control: a blank strip in the colour of a button.
class CPlainBar : public CControlBar {
protected:
    bool CreatePlain(CFrameWnd& frame, UINT id, BarAlignment alignment, bool visible)
    {
        const CString className =
            AfxRegisterWndClass(CS_HREDRAW, LoadCursor(nullptr, IDC_ARROW), GetSysColorBrush(COLOR_BTNFACE));
        return CreateBar(className, 0, frame, id, alignment, visible);
    }

    void OnUpdateCmdUI(CFrameWnd&) override {}
};
