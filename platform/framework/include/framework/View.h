#pragma once

#include "framework/CreateContext.h"
#include "framework/StandardIds.h"
#include "framework/Wnd.h"

class CDC;
class CFrameWnd;

/// A window inside a frame that shows a document. It owns itself and goes with its window. Commands that it does not
/// take go on to its document.
class FRAMEWORK_API CView : public CWnd {
public:
    /// The style that `PreCreateWindow` is offered.
    static constexpr DWORD kDefaultStyle = WS_CHILD | WS_VISIBLE | WS_BORDER;

    ~CView() override;

    /// Makes a view of the context's class on the context's document, with an empty rectangle; null if that fails.
    /// The caller sends it WM_INITIALUPDATE when the document is ready.
    static CView* CreateView(const CCreateContext& context, HWND parent, UINT id = AFX_IDW_PANE_FIRST);

    /// Known from before the window is created until it is gone.
    CDocument* GetDocument() const { return m_document; }
    CFrameWnd* GetParentFrame() const;

    bool OnCmdMsg(CommandMessage& message) override;

protected:
    const MessageMap& GetMessageMap() const override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

    /// The document is loaded; calls `OnUpdate`.
    virtual void OnInitialUpdate();
    /// The document has changed; repaints.
    virtual void OnUpdate(CView* sender, LPARAM hint);
    /// The view becomes, or ceases to be, the one that gets the commands; takes the focus when it becomes that.
    virtual void OnActivateView(bool activate, CView* activated, CView* deactivated);
    virtual void OnPrepareDC(CDC&) {}
    virtual void OnDraw(CDC&) {}

    /// Calls `OnPrepareDC` and `OnDraw`. A view whose window is a control maps WM_PAINT to `Default` instead.
    void OnPaint();

private:
    friend CDocument;
    friend CFrameWnd;

    LRESULT OnMouseActivate();

    CDocument* m_document = nullptr;
};
