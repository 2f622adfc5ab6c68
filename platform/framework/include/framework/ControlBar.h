#pragma once

#include "framework/Wnd.h"

class CFrameWnd;

/// The edge of its frame along which a bar lies.
enum BarAlignment { CBRS_TOP, CBRS_BOTTOM };

/// A strip across a frame. The frame places it, and gets the commands and notifications that the bar leaves alone.
class FRAMEWORK_API CControlBar : public CWnd {
public:
    /// The bar's height; its width is always the frame's.
    virtual int CalcFixedHeight() const = 0;

    /// Whether the bar is switched on, whatever the state of its frame.
    bool IsVisible() const { return (GetStyle() & WS_VISIBLE) != 0; }
    BarAlignment GetAlignment() const { return m_alignment; }
    /// Moves the bar to an edge of its frame.
    void Dock(BarAlignment alignment);
    CFrameWnd* GetParentFrame() const;

    bool OnCmdMsg(CommandMessage& message) override;

protected:
    const MessageMap& GetMessageMap() const override;
    bool OnCommand(UINT id, UINT code, HWND control) override;

    /// Creates the bar as a control of a common class and joins the frame.
    bool CreateBar(const char* className, DWORD style, CFrameWnd& frame, UINT id, BarAlignment alignment, bool visible);
    /// Enters the bar, whose window exists, in its frame's layout.
    void Join(CFrameWnd& frame, BarAlignment alignment);
    /// Called in idle time while the bar shows: brings it into line with the commands routed from `frame`.
    virtual void OnUpdateCmdUI(CFrameWnd& frame) = 0;

private:
    void OnIdleUpdate();

    BarAlignment m_alignment = CBRS_TOP;
};
