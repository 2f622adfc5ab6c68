/*
 * Paints a push button with a centred picture and docks it at the right end of a sibling control.
 * LoadBitmap stores the size of the picture, and AssignBuddyControl derives from it how much room
 * the sibling gives up, so the picture has to be loaded before the button is docked. DrawItem
 * draws the same picture, or just the frame while there is none.
 */
#include "common/PictureButton.h"

#include "framework/Gdi.h"

namespace {

constexpr int kImageMargin = 3;
/// The buddy gives up the button's width and this much more, of which one pixel stays free between the two.
constexpr int kBuddyClearance = 3;
constexpr int kFocusInset = 2;

/// The height to give a control when moving it, which for a combo box includes its list.
int FullHeight(WindowRef control)
{
    // One byte more than the name needs, so that a longer name is not cut down to a match:
    // "ComboBoxEx32" arrives as "ComboBoxE" and differs.
    char className[sizeof WC_COMBOBOX + 1] = {};
    GetClassName(control, className, sizeof className);
    CRect rect = control.GetWindowRect();
    if (EqualsNoCase(className, WC_COMBOBOX))
        control.SendMessage(CB_GETDROPPEDCONTROLRECT, 0, &rect);
    return rect.Height();
}

} // namespace

CPictureButton::CPictureButton() = default;

CPictureButton::~CPictureButton() = default;

bool CPictureButton::LoadBitmap(UINT bitmapId)
{
    const CBitmap bitmap = CBitmap::Load(bitmapId);
    if (!bitmap)
        return false;
    m_imageSize = bitmap.GetSize();
    return m_image.Create(bitmapId, m_imageSize.cx, crBackground);
}

int CPictureButton::GetButtonWidth() const
{
    return m_imageSize.cx + 2 * kImageMargin;
}

void CPictureButton::AssignBuddyControl(UINT siblingId)
{
    const WindowRef buddy = GetParent().GetDlgItem(siblingId);
    if (!buddy)
        return;
    const CRect whole = buddy.GetRectInParent();
    // With a picture 16 pixels wide and a right edge at 200, the buddy ends at 200 - 22 - 3 = 175
    // and the button reaches from 176 to 200.
    const int buddyRight = whole.right - GetButtonWidth() - kBuddyClearance;
    buddy.MoveWindow(CRect(whole.left, whole.top, buddyRight, whole.top + FullHeight(buddy)));
    MoveWindow(CRect(buddyRight + 1, whole.top, whole.right, whole.bottom));
}

void CPictureButton::DrawItem(const DRAWITEMSTRUCT& item)
{
    const CDC dc(item.hDC);
    const bool pressed = item.itemState & ODS_SELECTED;
    CRect rect = item.rcItem;
    dc.DrawEdge(rect, EDGE_SUNKEN, BF_RECT);
    rect.DeflateRect(1, 1);
    DrawFrameControl(dc, &rect, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));

    if (m_image) {
        const int shift = pressed ? 1 : 0;
        const int x = rect.left + (rect.Width() - m_imageSize.cx) / 2 + shift;
        const int y = rect.top + (rect.Height() - m_imageSize.cy) / 2 + shift;
        const UINT faded = item.itemState & ODS_DISABLED ? ILD_BLEND50 : ILD_NORMAL;
        ImageList_DrawEx(m_image, 0, dc, x, y, 0, 0, CLR_NONE, GetSysColor(COLOR_BTNFACE), ILD_TRANSPARENT | faded);
    }
    if ((item.itemState & ODS_FOCUS) && !pressed) {
        rect.DeflateRect(kFocusInset, kFocusInset);
        dc.DrawFocusRect(rect);
    }
}
