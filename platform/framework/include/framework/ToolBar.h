#pragma once

#include "framework/ControlBar.h"
#include "framework/Handle.h"
#include "framework/StandardIds.h"

#include <span>

/// A bar of picture buttons, greyed and checked as menu items are, with the commands' tips as tooltips.
class FRAMEWORK_API CToolBar : public CControlBar {
public:
    ~CToolBar() override;

    bool Create(CFrameWnd& frame, UINT id = AFX_IDW_TOOLBAR, BarAlignment alignment = CBRS_TOP, bool visible = true);

    /// Adds a button for each command and a gap for each ID_SEPARATOR. The bitmap holds one picture for each button,
    /// side by side; the colour of its top left pixel is transparent.
    bool LoadButtons(UINT bitmapId, std::span<const UINT> commands);
    /// Makes the entry at an index a gap of this width, for the child control with this id to lie in.
    void ReserveSlot(int index, UINT controlId, int width);
    CSize GetButtonSize() const;
    /// In the place of the height that the buttons need.
    void SetHeight(int height) { m_height = height; }
    /// Lets the user drag the bar, by any spot that is no button, to the top or the bottom of its frame.
    void EnableDocking() { m_dockable = true; }

    int CalcFixedHeight() const override;

protected:
    const MessageMap& GetMessageMap() const override;
    void OnUpdateCmdUI(CFrameWnd& frame) override;

private:
    bool LoadImages(UINT bitmapId, int count);
    void OnButtonClicked(UINT id);
    void OnGetInfoTip(NMTBGETINFOTIP& request);
    void OnLButtonDown(UINT keys, CPoint point);
    void OnMouseMove(UINT keys, CPoint point);
    void OnLButtonUp();
    void OnCaptureChanged();

    UniqueImageList m_images;
    int m_height = 0;
    bool m_dockable = false;
    bool m_dragging = false;
};
