#pragma once

#include "frame/Api.h"
#include "framework/View.h"
#include "resources/PaneKind.h"

class CUnknownObject;
class CYKFrameWnd;
class CYKStatusBar;
class CYKView;

/// What the view of any pane can do, whichever of the framework's views it is built on.
class YK_FRAME_API CPaneView {
public:
    /// The kind of a view that has no window.
    static constexpr PaneKind kNoKind = static_cast<PaneKind>(-1);

    /// The object under the cursor, in a pane that shows objects.
    virtual CUnknownObject* GetActiveObject() { return nullptr; }
    /// Tells the frame, which tells the pane below.
    virtual void ActiveObjectChanged();

    CYKFrameWnd* GetPaneFrame() const;
    PaneKind GetKindOfView() const;
    /// The view of the visible pane in the other column, in the same row if there is one. Null when that column shows
    /// nothing, or a view without the panel interface.
    CYKView* GetNextView() const;

    /// The pane's status bar, or the main window's if the pane has none.
    CYKStatusBar* GetStatusBar() const;
    CYKStatusBar* GetMainStatusBar() const;
    bool SetPrompt(const char* text) const;
    bool SetMainPrompt(const char* text) const;

protected:
    explicit CPaneView(const CView& view) : m_view(view) {}
    ~CPaneView() = default;

    /// Brings the title bar and the tab strip into line.
    void ShowActivation(bool active) const;

private:
    const CView& m_view;
};

/// One of the framework's views as the view of a pane.
template <class View>
class CPaneViewOf : public View, public CPaneView {
protected:
    CPaneViewOf() : CPaneView(static_cast<const CView&>(*this)) {}

    void OnActivateView(bool activate, CView* activated, CView* deactivated) override
    {
        ShowActivation(activate);
        View::OnActivateView(activate, activated, deactivated);
    }
};
