#pragma once

#include "framework/View.h"

/// A view of a picture that may be larger than its window. All sizes are pixels, and positions are 32 bits wide.
class FRAMEWORK_API CScrollView : public CView {
public:
    /// The size of the whole picture and of the two steps. A page of 0 is the window's own extent.
    void SetScrollSizes(CSize total, CSize page, CSize line);
    CSize GetTotalSize() const { return m_total; }
    /// The point of the picture that lies at the window's top left.
    CPoint GetScrollPosition() const { return m_position; }
    /// Goes as near to the position as the picture's size allows.
    void ScrollToPosition(CPoint position);

protected:
    const MessageMap& GetMessageMap() const override;
    /// Shifts the origin, so that `OnDraw` draws in the picture's coordinates.
    void OnPrepareDC(CDC& dc) override;
    /// Carries out a scroll code on SB_HORZ or SB_VERT; `thumb` is the position that a thumb code asks for.
    virtual void OnScroll(int bar, UINT code, int thumb);

    void OnSize();

private:
    void OnScrollBar(int bar, UINT code);
    void OnMouseWheel(UINT keys, int delta, CPoint point);
    void UpdateBars();

    CSize m_total;
    CSize m_page;
    CSize m_line;
    CPoint m_position;
    int m_wheelRemainder = 0;
    bool m_updatingBars = false;
};
