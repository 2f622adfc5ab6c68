#pragma once

#include "framework/Printout.h"
#include "obj/Registry.h"
#include "print/HeaderFooterFormat.h"
#include "print/LineBreaker.h"

/// A text on pages, with the header, footer, rules and margins that are set when it is made.
///
/// The text has one font throughout, and is laid out here: Wine's rich edit control cannot format for a printer.
class CTextPrintout : public CPrintout {
public:
    CTextPrintout(std::string_view text, const CHARFORMAT& format, const CString& path, const HeaderAndFooter& formats);

protected:
    int OnPreparePrinting(CDC& printer) override;
    void OnPrint(CDC& dc, int page) const override;

private:
    CHeaderFooterFormat Expand(CHeaderFooterFormat format, int page) const;
    void DividePage(const CDC& printer);
    void DrawHeaderAndFooter(const CDC& dc, int page) const;
    void DrawRule(const CDC& dc, int y, int style) const;
    void DrawLine(const CDC& dc, int y, std::wstring_view line) const;

    std::wstring m_text;
    CString m_path;
    HeaderAndFooter m_formats;
    PageSettings m_settings;
    CFont m_textFont;
    COLORREF m_textColor;
    CFont m_headerFont;

    // The layout for the printer.
    CRect m_insideMargins;
    int m_headerRuleY = 0;
    int m_footerRuleY = 0;
    CRect m_body;
    int m_lineHeight = 0;
    int m_linesPerPage = 0;
    CLineBreaker m_breaker;
    std::vector<std::wstring_view> m_lines;
};
