/*
 * Draws the items of a list box as push buttons laid out in a grid. SetGrid sizes the cells from
 * the client area, and DrawItem paints each one from the string that its item points to, so that
 * string must outlive the item.
 */
#include "filter/ButtonListBox.h"

#include "framework/Gdi.h"
#include "framework/MessageMap.h"

namespace {

constexpr int kEdgeWidth = 2;
// Pressing moves the text one pixel right and one down.
constexpr CPoint kRaisedTextOffset(2, 0);
constexpr CPoint kPressedTextOffset(3, 1);

} // namespace

const MessageMap& CButtonListBox::GetMessageMap() const
{
    static const MessageMap map =
        MessageMapFor<CButtonListBox>(CListBox::GetMessageMap()).On<WM_ERASEBKGND>(&CButtonListBox::OnEraseBackground);
    return map;
}

void CButtonListBox::SetGrid(int columns, int rows) const
{
    const CRect client = GetClientRect();
    SetItemHeight(0, client.Height() / rows);
    SetColumnWidth(client.Width() / columns);
}

bool CButtonListBox::OnEraseBackground(HDC dc) const
{
    CDC(dc).FillRect(GetClientRect(), GetSysColorBrush(COLOR_BTNFACE));
    return true;
}

void CButtonListBox::DrawItem(const DRAWITEMSTRUCT& item)
{
    // Windows asks with the item id -1 to draw the focus of an empty list box; there is no string
    // to read then.
    if (static_cast<int>(item.itemID) == kNone)
        return;
    const CDC dc(item.hDC);
    const auto saved = dc.Save();
    const bool pressed = item.itemState & ODS_SELECTED;
    const CRect cell = item.rcItem;
    // The bottom has no margin, as the cell below starts with one.
    CRect button(cell.left + 1, cell.top + 1, cell.right - 1, cell.bottom);
    dc.FillRect(cell, GetSysColorBrush(COLOR_BTNFACE));
    dc.FillRect(button, GetSysColorBrush(pressed ? COLOR_BTNHIGHLIGHT : COLOR_BTNFACE));
    dc.DrawEdge(button, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_SOFT);

    button.DeflateRect(kEdgeWidth, kEdgeWidth);
    if ((item.itemState & ODS_FOCUS) && !pressed)
        dc.DrawFocusRect(button);

    // A button without a text shows its number.
    const CString& text = *reinterpret_cast<const CString*>(item.itemData);
    const CPoint offset = pressed ? kPressedTextOffset : kRaisedTextOffset;
    // The clipping is set before the rectangle moves, so the shifted text cannot run over the
    // edge.
    dc.IntersectClipRect(button);
    button.OffsetRect(offset.x, offset.y);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(text.IsEmpty() ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    dc.DrawText(text.IsEmpty() ? FormatText("%u", item.itemID + 1) : text, button,
                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}
