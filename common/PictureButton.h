#pragma once

#include "framework/CommonControls.h"
#include "framework/Controls.h"

// The utility library exports the class to the rest of the file manager; the scheduler builds it into itself.
#ifdef YK_UTIL_BUILD
#define PICTURE_BUTTON_API __declspec(dllexport)
#else
#define PICTURE_BUTTON_API
#endif

/// A small push button that shows a bitmap. Its control has the style BS_OWNERDRAW.
class PICTURE_BUTTON_API CPictureButton : public CButton {
public:
    /// The colour that is transparent in the bitmaps.
    static constexpr COLORREF crBackground = RGB(0xC0, 0xC0, 0xC0);

    CPictureButton();
    ~CPictureButton() override;

    /// Takes the picture, and with it the width that AssignBuddyControl gives the button, from a bitmap resource.
    bool LoadBitmap(UINT bitmapId);
    /// Narrows a sibling control and moves the button into the room at its right end.
    void AssignBuddyControl(UINT siblingId);

    int GetButtonWidth() const;

protected:
    void DrawItem(const DRAWITEMSTRUCT& item) override;

private:
    CImageList m_image;
    CSize m_imageSize;
};
