#pragma once

#include "PanelApi.h"
#include "frame/YKView.h"

/// The view of a pane that is a border round a list box, to which it passes its keys.
class YK_PANEL_API CListPaneView : public CYKView {
protected:
    const MessageMap& GetMessageMap() const override;
    bool PreCreateWindow(CREATESTRUCT& creation) override;
    void OnDraw(CDC& dc) override;

    virtual WindowRef GetListWindow() const = 0;
    /// What a border of some width leaves of the client area.
    CRect GetListArea(int borderWidth) const;

private:
    void PassToList();
};
