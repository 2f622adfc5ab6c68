#pragma once

#include "frame/Api.h"
#include "framework/StatusBar.h"

/// The status bar of a pane. Its bottom edge is a handle for the splitter below the pane.
class YK_FRAME_API CYKStatusBar : public CStatusBar {
protected:
    const MessageMap& GetMessageMap() const override;
    virtual bool IsSplitterHandle() const { return true; }

private:
    LRESULT OnNcHitTest(CPoint point);
    LRESULT OnSetCursor(HWND window, int hitTest, UINT);
};

/// The main window's status bar: messages, the state of the link, the clock and the lock keys.
class YK_FRAME_API CYKMainStatusBar : public CYKStatusBar {
public:
    static constexpr int kLinkPane = 1;
    static constexpr int kClockPane = 2;

    bool Create(CFrameWnd& frame, bool visible);
    /// Shows the time, or nothing while the clock is switched off.
    void UpdateClock();

protected:
    bool IsSplitterHandle() const override;
};
