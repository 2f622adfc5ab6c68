/*
 * Lays a text out for the printer and draws it page by page. OnPreparePrinting divides the page,
 * measures the characters, breaks the text into lines and returns the number of pages; OnPrint
 * relies on that stored layout and must come after it. The settings and formats are copied at
 * construction, so later changes do not reach a printout under way. Lengths are in twips, with y
 * growing downwards.
 */
#include "print/TextPrintout.h"

#include "framework/Exception.h"
#include "resources/EditorIds.h"
#include "text/CharFormat.h"

#include <algorithm>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr int kTabWidth = kTwipsPerInch / 2;
constexpr int kGap = 90;
/// By the rule's style, counted from 1.
constexpr int kRuleWidths[] = {11, 22, 45};

/// The setting's height is in pixels of the screen.
CFont MakeHeaderFont()
{
    LOGFONT font = AfxGetRegistry()->fonts.header;
    // At 96 pixels to the inch the factor is 15, so a height of -16 becomes -240.
    font.lfHeight *= kTwipsPerInch / CClientDC(nullptr).GetDeviceCaps(LOGPIXELSY);
    font.lfWidth = 0;
    return CFont(font);
}

CLineBreaker::Widths MeasureCharacters(const CDC& printer, std::wstring_view text)
{
    CLineBreaker::Widths widths;
    for (const wchar_t character : text) {
        // Each distinct character is measured once, with the font that is selected in the device
        // context at the time.
        if (const auto [entry, isNew] = widths.try_emplace(character); isNew)
            GetCharWidth32W(printer, character, character, &entry->second);
    }
    return widths;
}

} // namespace

CTextPrintout::CTextPrintout(std::string_view text, const CHARFORMAT& format, const CString& path,
                             const HeaderAndFooter& formats)
    : m_text(ToWide(text)), m_path(path), m_formats(formats), m_settings(AfxGetRegistry()->page),
      m_textFont(FontOfFormat(format, kTwipsPerInch)),
      m_textColor(format.dwEffects & CFE_AUTOCOLOR ? kBlack : format.crTextColor), m_headerFont(MakeHeaderFont())
{
}

CHeaderFooterFormat CTextPrintout::Expand(CHeaderFooterFormat format, int page) const
{
    format.Set(m_path, page);
    return format;
}

// Works from the margins inwards: header and footer lines, then the rules, then the body. It needs
// the header font selected, because the height of a line is taken from it.
void CTextPrintout::DividePage(const CDC& printer)
{
    const CSize paper = PaperGeometry(printer).printable.Size();
    const CRect& margins = m_settings.margins;
    m_insideMargins = CRect(margins.left, margins.top, paper.cx - margins.right, paper.cy - margins.bottom);

    const ScopedSelection font = printer.Select(m_headerFont);
    const int lineWithGap = printer.GetTextExtent("0").cy + kGap;
    // What is empty on one page is empty on all.
    const bool hasHeader = !Expand(m_formats.header, 1).IsEmpty();
    const bool hasFooter = !Expand(m_formats.footer, 1).IsEmpty();
    m_headerRuleY = m_insideMargins.top + (hasHeader ? lineWithGap : 0);
    m_footerRuleY = m_insideMargins.bottom - (hasFooter ? lineWithGap : 0);

    m_body = m_insideMargins;
    m_body.top = m_headerRuleY + (m_settings.headerRule > 0 ? 2 * kGap : hasHeader ? kGap : 0);
    m_body.bottom = m_footerRuleY - (m_settings.footerRule > 0 || hasFooter ? kGap : 0);
}

int CTextPrintout::OnPreparePrinting(CDC& printer)
{
    DividePage(printer);
    // The text font is selected after DividePage, which uses the header font; both the line height
    // and the character widths below depend on it.
    const ScopedSelection font = printer.Select(m_textFont);
    const TEXTMETRIC metrics = printer.GetTextMetrics();
    m_lineHeight = std::max<int>(metrics.tmHeight + metrics.tmExternalLeading, 1);
    m_linesPerPage = m_body.Height() / m_lineHeight;
    // This also keeps the division by m_linesPerPage below from meeting a zero.
    if (m_linesPerPage < 1 || m_body.Width() < metrics.tmAveCharWidth)
        throw CException(LoadText(IDS_PRINT_NO_ROOM));

    m_breaker = CLineBreaker(MeasureCharacters(printer, m_text), kTabWidth);
    // The lines are views into m_text, which must not change from here on.
    m_lines = m_breaker.Break(m_text, m_body.Width());
    // Rounds up: 101 lines at 50 to a page make 3 pages. An empty text still gets one page, for
    // its header and footer.
    return std::max((static_cast<int>(m_lines.size()) + m_linesPerPage - 1) / m_linesPerPage, 1);
}

void CTextPrintout::OnPrint(CDC& dc, int page) const
{
    dc.SetBkMode(TRANSPARENT);
    DrawHeaderAndFooter(dc, page);

    const ScopedSelection font = dc.Select(m_textFont);
    // Set after the header and footer, which leave the colour black.
    dc.SetTextColor(m_textColor);
    const int first = (page - 1) * m_linesPerPage;
    const int count = std::min(m_linesPerPage, static_cast<int>(m_lines.size()) - first);
    for (int line = 0; line < count; ++line)
        DrawLine(dc, m_body.top + line * m_lineHeight, m_lines[first + line]);
}

void CTextPrintout::DrawHeaderAndFooter(const CDC& dc, int page) const
{
    const ScopedSelection font = dc.Select(m_headerFont);
    dc.SetTextColor(kBlack);
    Expand(m_formats.header, page).Draw(dc, m_insideMargins, DT_TOP);
    Expand(m_formats.footer, page).Draw(dc, m_insideMargins, DT_BOTTOM);
    DrawRule(dc, m_headerRuleY, m_settings.headerRule);
    DrawRule(dc, m_footerRuleY, m_settings.footerRule);
}

void CTextPrintout::DrawRule(const CDC& dc, int y, int style) const
{
    if (style < 1)
        return;
    // Style 1 gives a width of 11, and any style from 3 up gives 45. Styles below 1 have to be
    // gone by now, since a negative one would turn into a huge unsigned number.
    const CPen pen(PS_SOLID, kRuleWidths[std::min<std::size_t>(style, std::size(kRuleWidths)) - 1], kBlack);
    const ScopedSelection selection = dc.Select(pen);
    dc.MoveTo(m_body.left, y);
    dc.LineTo(m_body.right, y);
}

void CTextPrintout::DrawLine(const CDC& dc, int y, std::wstring_view line) const
{
    // With the printer's advances, so that a preview's small letters stand where the printed ones will.
    std::wstring shown(line);
    // One character replaces another, so the advances still match by index. They are taken from
    // the original line, where a tab has its full width and where a space need not have been
    // measured at all.
    std::ranges::replace(shown, L'\t', L' ');
    ExtTextOutW(dc, m_body.left, y, 0, nullptr, shown.data(), static_cast<UINT>(shown.size()),
                m_breaker.GetAdvances(line).data());
}
