#include "frame/PaneText.h"

#include "obj/Registry.h"

#include <algorithm>

CPaneWriter::CPaneWriter(const CDC& dc, HFONT font, const CRect& area) : m_dc(dc), m_saved(dc), m_area(area)
{
    SelectObject(dc, font);
    dc.SetBkColor(AfxGetRegistry()->colors.normalBackground);
    m_metrics = dc.GetTextMetrics();
}

int CPaneWriter::Measure(const PaneLine& line) const
{
    int width = 0;
    for (const PaneText& piece : line)
        width += m_dc.GetTextExtent(piece.text).cx;
    return width;
}

void CPaneWriter::Write(CPoint topLeft, const PaneLine& line, int labelWidth) const
{
    const ColorSettings& colors = AfxGetRegistry()->colors;
    LONG x = topLeft.x;
    for (const PaneText& piece : line) {
        if (piece.isValue && &piece != &line.front())
            x = std::max(x, topLeft.x + labelWidth);
        m_dc.SetTextColor(piece.isValue ? colors.markedText : colors.normalText);
        m_dc.ExtTextOut(x, topLeft.y, ETO_CLIPPED, m_area, piece.text);
        x += m_dc.GetTextExtent(piece.text).cx;
    }
}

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
