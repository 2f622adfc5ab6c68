#include "frame/PaneBackground.h"

#include "obj/Registry.h"

void PaintFramedBackground(const CDC& dc, const CRect& client)
{
    constexpr int kLineInsets[] = {2, 3, 5, 6};
    const ColorSettings& colors = AfxGetRegistry()->colors;
    dc.FillSolidRect(client, colors.normalBackground);
    const CBrush brush(colors.normalText);
    for (const int inset : kLineInsets) {
        CRect line = client;
        line.DeflateRect(inset, inset);
        dc.FrameRect(line, brush);
    }
}
