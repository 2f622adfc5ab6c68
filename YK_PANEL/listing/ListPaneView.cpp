/*
 * Paints the border of a pane and hands the keys that reach the view to the list window, which a
 * derived class names. `OnDraw` covers the whole client area, so the erase message is answered
 * without painting, and clipping the children keeps the fill off the list.
 */
#include "listing/ListPaneView.h"

#include "framework/MessageMap.h"
#include "obj/Registry.h"

namespace {

/// The border, from the outside in: whether each one-pixel ring has the colour of the text.
constexpr bool kBorderRings[] = {false, true, true, false, false, true};

} // namespace

const MessageMap& CListPaneView::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CListPaneView>(CYKView::GetMessageMap())
                                      .On<WM_ERASEBKGND>([](CListPaneView&) { return true; })
                                      .On<WM_KEYDOWN>(&CListPaneView::PassToList)
                                      .On<WM_SYSKEYDOWN>(&CListPaneView::PassToList)
                                      .On<WM_CHAR>(&CListPaneView::PassToList);
    return map;
}

bool CListPaneView::PreCreateWindow(CREATESTRUCT& creation)
{
    creation.style = (creation.style & ~WS_BORDER) | WS_CLIPCHILDREN;
    return CYKView::PreCreateWindow(creation);
}

void CListPaneView::OnDraw(CDC& dc)
{
    const ColorSettings& colors = AfxGetRegistry()->colors;
    CRect ring = GetClientRect();
    for (const bool isLine : kBorderRings) {
        dc.FrameRect(ring, CBrush(isLine ? colors.normalText : colors.normalBackground));
        // The rectangle loses a pixel on each side after every ring, so the six rings leave 88 of
        // a width of 100 for the fill.
        ring.DeflateRect(1, 1);
    }
    dc.FillSolidRect(ring, colors.normalBackground);
}

CRect CListPaneView::GetListArea(int borderWidth) const
{
    CRect area = GetClientRect();
    area.DeflateRect(borderWidth, borderWidth);
    // A border that takes up the whole client area gives a zero rectangle, not one with its edges
    // crossed.
    return area.IsRectEmpty() ? CRect() : area;
}

void CListPaneView::PassToList()
{
    const MSG& message = GetCurrentMessage();
    GetListWindow().SendMessage(message.message, message.wParam, message.lParam);
}
