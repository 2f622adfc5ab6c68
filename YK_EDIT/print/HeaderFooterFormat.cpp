/*
 * Splits a one-line format into three texts and draws them at the left, centre and right of one
 * rectangle. Draw sees just the expanded parts, so Set has to run first, and again for each page
 * whose number is to show.
 */
#include "print/HeaderFooterFormat.h"

#include "framework/Time.h"

#include <lmcons.h>

namespace {

CString UserName()
{
    char name[UNLEN + 1];
    DWORD size = sizeof name;
    return GetUserName(name, &size) ? name : "";
}

CString ExpandField(char code, const CString& fileName, int page)
{
    switch (ToUpper(code)) {
    case '&':
    case ',':
        return CString(code);
    case 'D':
        return CTime::GetCurrentTime().Format("%x");
    case 'T':
        return CTime::GetCurrentTime().Format("%X");
    case 'F':
        return fileName;
    case 'N':
        return UserName();
    case 'P':
        return FormatText("%d", page);
    default:
        return {};
    }
}

} // namespace

void CHeaderFooterFormat::Set(const CString& fileName, int page)
{
    m_parts = {};
    auto part = m_parts.begin();
    for (int index = 0; index < m_format.GetLength() && part != m_parts.end(); ++index) {
        // The increment steps over the code, so the comma of "&," is added as text and starts no
        // new part. On page 3, "&F,,- &P -" gives the file name, an empty centre and "- 3 -"; a
        // third bare comma ends the loop.
        if (m_format[index] == '&')
            *part += ExpandField(m_format[++index], fileName, page);
        else if (m_format[index] == ',')
            ++part;
        else
            *part += m_format[index];
    }
}

void CHeaderFooterFormat::Draw(const CDC& dc, const CRect& rect, UINT alignment) const
{
    const UINT format = DT_SINGLELINE | DT_NOPREFIX | alignment;
    const auto& [left, centre, right] = m_parts;
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(left, rect, format | DT_LEFT);
    dc.DrawText(centre, rect, format | DT_CENTER);
    dc.DrawText(right, rect, format | DT_RIGHT);
}
