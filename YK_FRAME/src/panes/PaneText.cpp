#include "frame/PaneText.h"

#include "obj/Registry.h"

#include <algorithm>

namespace {

constexpr const char* kCutSign = "...";

CString CutWithSign(const CDC& dc, const CString& text, int width)
{
    int length = text.GetLength();
    while (length > 0 && dc.GetTextExtent(text.Left(length) + kCutSign).cx > width)
        --length;
    return text.Left(length) + kCutSign;
}

} // namespace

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

PaneLine CPaneWriter::Fit(const PaneLine& line, int width) const
{
    if (Measure(line) <= width)
        return line;
    // Some piece is cut, so each piece before it leaves room for the dots.
    PaneLine fitting;
    for (const PaneText& piece : line) {
        const int pieceWidth = m_dc.GetTextExtent(piece.text).cx;
        if (pieceWidth + m_dc.GetTextExtent(kCutSign).cx > width) {
            fitting.push_back({CutWithSign(m_dc, piece.text, width), piece.isValue});
            break;
        }
        fitting.push_back(piece);
        width -= pieceWidth;
    }
    return fitting;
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

CString CutToFit(const CDC& dc, const CString& text, int width)
{
    return dc.GetTextExtent(text).cx <= width ? text : CutWithSign(dc, text, width);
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
