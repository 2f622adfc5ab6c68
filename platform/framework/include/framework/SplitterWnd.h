#pragma once

#include "framework/View.h"

/// Two views side by side, with a bar between them that the user can drag.
class FRAMEWORK_API CSplitterWnd : public CWnd {
public:
    enum class Side { Left, Right };

    /// Whenever the window changes its size, the bar goes to the middle.
    explicit CSplitterWnd(int leastLeftWidth) : m_leastLeftWidth(leastLeftWidth), m_splitsEvenly(true) {}
    /// When the window changes its size, the right view keeps its width.
    CSplitterWnd(int leastLeftWidth, int rightWidth) : m_leastLeftWidth(leastLeftWidth), m_rightWidth(rightWidth) {}

    /// Creates the splitter, still without views, as the frame's pane.
    bool Create(HWND frame);
    /// Null if the view cannot be created.
    CView* CreateView(Side side, const CCreateContext& context);
    CView* GetView(Side side) const { return FromHandle<CView>(GetPane(side)); }

protected:
    const MessageMap& GetMessageMap() const override;

private:
    WindowRef GetPane(Side side) const;
    void LayOut();
    void OnSize();
    void OnLButtonDown(UINT keys, CPoint point);
    void OnMouseMove(UINT keys, CPoint point);

    int m_leastLeftWidth;
    bool m_splitsEvenly = false;
    /// As wished for: the view is narrower while the left one needs the room.
    int m_rightWidth = 0;
    /// From the mouse to the right view, while the bar is dragged.
    int m_grabOffset = 0;
};
