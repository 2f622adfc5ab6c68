#pragma once

#include "frame/SplitterLayout.h"
#include "framework/Wnd.h"

#include <optional>

class CYKMainWnd;

/// The window that the panes lie in. What shows of it is their borders and the splitters, which it lets the user drag.
class CYKClientWnd : public CWnd {
public:
    explicit CYKClientWnd(CYKMainWnd& mainWnd) : m_mainWnd(mainWnd) {}

    /// Takes the mouse from a bar that covers the edge from which a hidden pane is pulled in.
    void CaptureForSplitter();

protected:
    const MessageMap& GetMessageMap() const override;

private:
    void OnPaint();
    void OnLButtonDown(UINT keys, CPoint point);
    void OnMouseMove(UINT keys, CPoint point);
    void OnCaptureChanged(HWND gaining);
    LRESULT OnSetCursor(HWND window, int, UINT);

    void PaintBorders() const;
    SplitterHit HitTest(CPoint point) const;
    void StartTracking(CPoint point);
    /// Applies the drag, if there is one. Losing the mouse drops it.
    void StopTracking(CPoint point);
    /// Erases the lines drawn last and draws these.
    void PaintTracker(std::vector<CRect> lines);

    CYKMainWnd& m_mainWnd;
    std::optional<SplitterHit> m_drag;
    std::vector<CRect> m_tracker;
    std::optional<DWORD> m_lastClickTime;
};
