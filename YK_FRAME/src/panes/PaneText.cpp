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

int CPaneWriter::Measure(const PaneLine& line, int labelWidth) const
{
    int x = 0;
    for (const PaneText& piece : line)
        x = StartOf(piece, line, x, labelWidth) + m_dc.GetTextExtent(piece.text).cx;
    return x;
}

PaneLine CPaneWriter::Fit(const PaneLine& line, int width, int labelWidth) const
{
    if (Measure(line, labelWidth) <= width)
        return line;
    // Some piece is cut, so each piece before it leaves room for the dots.
    PaneLine fitting;
    int x = 0;
    for (const PaneText& piece : line) {
        x = StartOf(piece, line, x, labelWidth);
        const int pieceWidth = m_dc.GetTextExtent(piece.text).cx;
        if (x + pieceWidth + m_dc.GetTextExtent(kCutSign).cx > width) {
            fitting.push_back({CutWithSign(m_dc, piece.text, width - x), piece.isValue});
            break;
        }
        fitting.push_back(piece);
        x += pieceWidth;
    }
    return fitting;
}

void CPaneWriter::Write(CPoint topLeft, const PaneLine& line, int labelWidth) const
{
    const ColorSettings& colors = AfxGetRegistry()->colors;
    int x = 0;
    for (const PaneText& piece : line) {
        x = StartOf(piece, line, x, labelWidth);
        m_dc.SetTextColor(piece.isValue ? colors.markedText : colors.normalText);
        m_dc.ExtTextOut(topLeft.x + x, topLeft.y, ETO_CLIPPED, m_area, piece.text);
        x += m_dc.GetTextExtent(piece.text).cx;
    }
}

int CPaneWriter::StartOf(const PaneText& piece, const PaneLine& line, int x, int labelWidth)
{
    return piece.isValue && &piece != &line.front() ? std::max(x, labelWidth) : x;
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
