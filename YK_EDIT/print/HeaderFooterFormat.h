#pragma once

#include "EditApi.h"
#include "framework/Gdi.h"

#include <array>

/// The line above or below the text of each page. In its format a comma leads from the left part to the centre and
/// on to the right one, and these fields stand for something: &D the date, &T the time, &F the file, &N the user,
/// &P the page, && and &, themselves.
class YK_EDIT_API CHeaderFooterFormat {
public:
    using Parts = std::array<CString, 3>;

    explicit CHeaderFooterFormat(const CString& format = {}) : m_format(format) {}

    const CString& GetFormat() const { return m_format; }
    /// Expands the format into the three parts.
    void Set(const CString& fileName, int page);
    /// Left, centre and right.
    const Parts& GetParts() const { return m_parts; }
    bool IsEmpty() const { return m_parts == Parts(); }
    /// Draws the parts with the selected font; `alignment` is DT_TOP, DT_VCENTER or DT_BOTTOM.
    void Draw(const CDC& dc, const CRect& rect, UINT alignment) const;

private:
    CString m_format;
    Parts m_parts;
};

struct HeaderAndFooter {
    CHeaderFooterFormat header;
    CHeaderFooterFormat footer;
};
