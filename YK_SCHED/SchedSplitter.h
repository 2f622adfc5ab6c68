#pragma once

#include "framework/View.h"

/// Two views side by side, with a bar between them that the user can drag. When the window changes its size, the right
/// view keeps its width.
class CSchedSplitter : public CWnd {
public:
    /// Creates the splitter as the frame's pane, with new views of the document.
    bool Create(HWND frame, CDocument& document, const CRuntimeClass* leftClass, const CRuntimeClass* rightClass);
    CView* GetLeftView() const { return FromHandle<CView>(GetDlgItem(AFX_IDW_PANE_FIRST)); }

    /// Tab goes through the controls of both views.
    bool PreTranslateMessage(MSG& message) override;

protected:
    const MessageMap& GetMessageMap() const override;

private:
    static constexpr int kFirstRightWidth = 226;

    void LayOut();
    void OnLButtonDown(UINT keys, CPoint point);
    void OnMouseMove(UINT keys, CPoint point);

    int m_rightWidth = kFirstRightWidth;
    /// From the mouse to the right view, while the bar is dragged.
    int m_grabOffset = 0;
};
