#include "framework/Gdi.h"

#include "framework/Resource.h"

namespace {

int Length(std::string_view text)
{
    return static_cast<int>(text.size());
}

} // namespace

LOGFONT CFont::Describe(HFONT font)
{
    LOGFONT description{};
    ::GetObject(font ? font : ::GetStockObject(DEFAULT_GUI_FONT), sizeof description, &description);
    return description;
}

CBitmap CBitmap::Load(UINT id, UINT options)
{
    const HINSTANCE module = AfxFindResourceHandle(id, RT_BITMAP);
    return CBitmap(static_cast<HBITMAP>(::LoadImage(module, MAKEINTRESOURCE(id), IMAGE_BITMAP, 0, 0, options)));
}

CSize CBitmap::GetSize() const
{
    BITMAP bitmap{};
    ::GetObject(Get(), sizeof bitmap, &bitmap);
    return CSize(bitmap.bmWidth, bitmap.bmHeight);
}

CRect CDC::GetClipBox() const
{
    CRect box;
    ::GetClipBox(m_hDC, &box);
    return box;
}

void CDC::IntersectClipRect(const CRect& rect) const
{
    ::IntersectClipRect(m_hDC, rect.left, rect.top, rect.right, rect.bottom);
}

TEXTMETRIC CDC::GetTextMetrics() const
{
    TEXTMETRIC metrics{};
    ::GetTextMetrics(m_hDC, &metrics);
    return metrics;
}

CSize CDC::GetTextExtent(std::string_view text) const
{
    CSize extent;
    ::GetTextExtentPoint32(m_hDC, text.data(), Length(text), &extent);
    return extent;
}

void CDC::TextOut(int x, int y, std::string_view text) const
{
    ::TextOut(m_hDC, x, y, text.data(), Length(text));
}

void CDC::ExtTextOut(int x, int y, UINT options, const CRect& rect, std::string_view text) const
{
    ::ExtTextOut(m_hDC, x, y, options, &rect, text.data(), Length(text), nullptr);
}

int CDC::DrawText(std::string_view text, CRect rect, UINT format) const
{
    return ::DrawText(m_hDC, text.data(), Length(text), &rect, format & ~DT_MODIFYSTRING);
}

CSize CDC::MeasureText(std::string_view text, UINT format, int width) const
{
    CRect rect(0, 0, width, 0);
    ::DrawText(m_hDC, text.data(), Length(text), &rect, (format & ~DT_MODIFYSTRING) | DT_CALCRECT);
    return rect.Size();
}

void CDC::FillSolidRect(const CRect& rect, COLORREF color) const
{
    // An opaque empty text fills without a brush having to be made.
    const COLORREF previous = SetBkColor(color);
    ExtTextOut(0, 0, ETO_OPAQUE, rect, "");
    SetBkColor(previous);
}

void CDC::Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight) const
{
    FillSolidRect(CRect(rect.left, rect.top, rect.right - 1, rect.top + 1), topLeft);
    FillSolidRect(CRect(rect.left, rect.top, rect.left + 1, rect.bottom - 1), topLeft);
    FillSolidRect(CRect(rect.right - 1, rect.top, rect.right, rect.bottom), bottomRight);
    FillSolidRect(CRect(rect.left, rect.bottom - 1, rect.right, rect.bottom), bottomRight);
}

void CDC::PatBlt(const CRect& rect, DWORD operation) const
{
    ::PatBlt(m_hDC, rect.left, rect.top, rect.Width(), rect.Height(), operation);
}

void CDC::BitBlt(const CRect& target, HDC source, CPoint from, DWORD operation) const
{
    ::BitBlt(m_hDC, target.left, target.top, target.Width(), target.Height(), source, from.x, from.y, operation);
}

CMemoryDC::CMemoryDC(HDC compatible, CSize size)
    : CDC(::CreateCompatibleDC(compatible)), m_bitmap(compatible, size), m_owner(m_hDC)
{
    ::SelectObject(m_hDC, m_bitmap);
}
