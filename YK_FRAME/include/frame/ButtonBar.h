#pragma once

#include "frame/Api.h"
#include "framework/Controls.h"
#include "framework/StatusBar.h"

#include <array>

/// A button that stands for a function key.
class CYKFKeyButton : public CButton {
public:
    bool Create(HWND bar, UINT key);

protected:
    const MessageMap& GetMessageMap() const override;

private:
    void OnClicked();
    void OnLButtonUp();

    UINT m_key = 0;
};

/// Ten buttons that say what F1 to F10 do, and press these keys when clicked.
class YK_FRAME_API CYKButtonBar : public CStatusBar {
public:
    static constexpr int kKeyCount = 10;

    bool Create(CFrameWnd& frame, bool visible);
    /// `layer` is VK_CONTROL, VK_SHIFT, VK_MENU, or 0 for the keys on their own.
    void SetButtonsText(int layer);

protected:
    const MessageMap& GetMessageMap() const override;

private:
    int MeasureWidestLabel() const;
    void OnSize();

    std::array<CYKFKeyButton, kKeyCount> m_buttons;
    int m_widestLabel = 0;
    UINT m_firstLabel = 0; ///< the string that F1 shows
};
