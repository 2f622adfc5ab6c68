/*
 * Paints a sample of a header or footer in a small strip. SetFormat expands the format and
 * invalidates the window, and the next WM_PAINT draws the result with a font scaled from the
 * current page settings.
 */
#include "print/HeaderFooterPreview.h"

#include "framework/MessageMap.h"
#include "framework/Printer.h"
#include "obj/Registry.h"

#include <algorithm>

namespace {

/// The header's font, shrunk as the printed text's width is to `width` pixels.
CFont MakeSampleFont(const CDC& dc, int width)
{
    const CRegistry& settings = *AfxGetRegistry();
    const int textWidth = settings.page.paper.cx - settings.page.margins.left - settings.page.margins.right;
    LOGFONT font = settings.fonts.header;
    font.lfWidth = 0;
    if (textWidth > 0) {
        // On a screen of 96 pixels to the inch a pixel is 15 twips, so a strip 300 pixels wide
        // stands for 4500. Against a text 9000 wide, a height of 16 becomes 8. The minimum of 1
        // matters because a height of 0 would select a default size.
        const int twipsPerPixel = kTwipsPerInch / dc.GetDeviceCaps(LOGPIXELSX);
        font.lfHeight = -std::max(MulDiv(std::abs(font.lfHeight), width * twipsPerPixel, textWidth), 1);
    }
    return CFont(font);
}

} // namespace

const MessageMap& CHeaderFooterPreview::GetMessageMap() const
{
    static const MessageMap map =
        MessageMapFor<CHeaderFooterPreview>(CWnd::GetMessageMap()).On<WM_PAINT>(&CHeaderFooterPreview::OnPaint);
    return map;
}

void CHeaderFooterPreview::SetFormat(const CString& format)
{
    m_sample = CHeaderFooterFormat(format);
    m_sample.Set("", 1);
    Invalidate();
}

void CHeaderFooterPreview::OnPaint()
{
    constexpr int kEdge = 2;
    constexpr COLORREF kPaperColor = RGB(255, 255, 255);
    const CPaintDC dc(*this);
    CRect rect = GetClientRect();
    dc.DrawEdge(rect, EDGE_ETCHED, BF_RECT);
    rect.DeflateRect(kEdge, kEdge);
    dc.FillSolidRect(rect, kPaperColor);

    const CFont font = MakeSampleFont(dc, rect.Width());
    const ScopedSelection selection = dc.Select(font);
    m_sample.Draw(dc, rect, DT_VCENTER);
}
