#pragma once

#include "framework/Api.h"
#include "framework/Geometry.h"
#include "framework/Handle.h"
#include "framework/String.h"

/// The owner of a drawing object; it converts to the handle, which is null when the object could not be made.
template <class Handle>
class CGdiObject {
public:
    CGdiObject() = default;
    explicit CGdiObject(Handle handle) : m_handle(handle) {}

    operator Handle() const { return m_handle.Get(); }
    Handle Get() const { return m_handle.Get(); }
    Handle Release() { return m_handle.Release(); }

private:
    UniqueHandle<Handle, ::DeleteObject> m_handle;
};

/// An owned font.
class FRAMEWORK_API CFont : public CGdiObject<HFONT> {
public:
    using CGdiObject::CGdiObject;
    explicit CFont(const LOGFONT& description) : CGdiObject(::CreateFontIndirect(&description)) {}

    /// The description of any font; of the default dialog font for a null one.
    static LOGFONT Describe(HFONT font);
};

/// An owned pen.
class CPen : public CGdiObject<HPEN> {
public:
    using CGdiObject::CGdiObject;
    CPen(int style, int width, COLORREF color) : CGdiObject(::CreatePen(style, width, color)) {}
};

/// An owned brush.
class CBrush : public CGdiObject<HBRUSH> {
public:
    using CGdiObject::CGdiObject;
    explicit CBrush(COLORREF color) : CGdiObject(::CreateSolidBrush(color)) {}
    explicit CBrush(HBITMAP pattern) : CGdiObject(::CreatePatternBrush(pattern)) {}
};

/// An owned bitmap.
class FRAMEWORK_API CBitmap : public CGdiObject<HBITMAP> {
public:
    using CGdiObject::CGdiObject;
    CBitmap(HDC compatible, CSize size) : CGdiObject(::CreateCompatibleBitmap(compatible, size.cx, size.cy)) {}

    /// Loads a bitmap resource, with the LR_ options of LoadImage.
    static CBitmap Load(UINT id, UINT options = LR_DEFAULTCOLOR);

    CSize GetSize() const;
};

/// Keeps an object selected into a device context until the end of a scope. Declare it after the object.
class [[nodiscard]] ScopedSelection {
public:
    ScopedSelection(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(object ? ::SelectObject(dc, object) : nullptr) {}
    ScopedSelection(const ScopedSelection&) = delete;
    ScopedSelection& operator=(const ScopedSelection&) = delete;

    ~ScopedSelection()
    {
        if (m_previous)
            ::SelectObject(m_dc, m_previous);
    }

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

/// Undoes every change to the state of a device context at the end of a scope.
class [[nodiscard]] ScopedSavedDC {
public:
    explicit ScopedSavedDC(HDC dc) : m_dc(dc), m_state(::SaveDC(dc)) {}
    ScopedSavedDC(const ScopedSavedDC&) = delete;
    ScopedSavedDC& operator=(const ScopedSavedDC&) = delete;
    ~ScopedSavedDC() { ::RestoreDC(m_dc, m_state); }

private:
    HDC m_dc;
    int m_state;
};

/// Drawing operations on a device context that belongs to someone else; it converts to the handle for all the others.
class FRAMEWORK_API CDC {
public:
    explicit CDC(HDC dc) : m_hDC(dc) {}
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    operator HDC() const { return m_hDC; }

    // State
    ScopedSelection Select(HGDIOBJ object) const { return {m_hDC, object}; }
    ScopedSavedDC Save() const { return ScopedSavedDC(m_hDC); }
    COLORREF SetTextColor(COLORREF color) const { return ::SetTextColor(m_hDC, color); }
    COLORREF SetBkColor(COLORREF color) const { return ::SetBkColor(m_hDC, color); }
    int SetBkMode(int mode) const { return ::SetBkMode(m_hDC, mode); }
    int GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hDC, index); }
    CRect GetClipBox() const;
    void IntersectClipRect(const CRect& rect) const;

    // Text
    TEXTMETRIC GetTextMetrics() const;
    CSize GetTextExtent(std::string_view text) const;
    void TextOut(int x, int y, std::string_view text) const;
    void ExtTextOut(int x, int y, UINT options, const CRect& rect, std::string_view text) const;
    /// Answers the height of the text.
    int DrawText(std::string_view text, CRect rect, UINT format) const;
    /// The size that `DrawText` needs; `width` is where DT_WORDBREAK breaks the lines.
    CSize MeasureText(std::string_view text, UINT format, int width = 0) const;

    // Shapes and images
    void MoveTo(int x, int y) const { ::MoveToEx(m_hDC, x, y, nullptr); }
    void LineTo(int x, int y) const { ::LineTo(m_hDC, x, y); }
    void Rectangle(const CRect& rect) const { ::Rectangle(m_hDC, rect.left, rect.top, rect.right, rect.bottom); }
    void FillRect(const CRect& rect, HBRUSH brush) const { ::FillRect(m_hDC, &rect, brush); }
    void FrameRect(const CRect& rect, HBRUSH brush) const { ::FrameRect(m_hDC, &rect, brush); }
    void FillSolidRect(const CRect& rect, COLORREF color) const;
    /// A frame one pixel thick, in one colour for its top and left and another for its bottom and right.
    void Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight) const;
    void DrawEdge(CRect rect, UINT edge, UINT flags) const { ::DrawEdge(m_hDC, &rect, edge, flags); }
    void DrawFocusRect(const CRect& rect) const { ::DrawFocusRect(m_hDC, &rect); }
    void PatBlt(const CRect& rect, DWORD operation) const;
    void BitBlt(const CRect& target, HDC source, CPoint from = {}, DWORD operation = SRCCOPY) const;

protected:
    HDC m_hDC;
};

/// The device context for answering a WM_PAINT.
class FRAMEWORK_API CPaintDC : public CDC {
public:
    explicit CPaintDC(HWND window) : CDC(nullptr), m_window(window) { m_hDC = ::BeginPaint(window, &m_paint); }
    ~CPaintDC() { ::EndPaint(m_window, &m_paint); }

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
};

/// The device context of a window's client area; of the screen for a null window.
class FRAMEWORK_API CClientDC : public CDC {
public:
    explicit CClientDC(HWND window) : CDC(::GetDC(window)), m_window(window) {}
    ~CClientDC() { ::ReleaseDC(m_window, m_hDC); }

private:
    HWND m_window;
};

/// The device context of a whole window, its frame included.
class FRAMEWORK_API CWindowDC : public CDC {
public:
    explicit CWindowDC(HWND window) : CDC(::GetWindowDC(window)), m_window(window) {}
    ~CWindowDC() { ::ReleaseDC(m_window, m_hDC); }

private:
    HWND m_window;
};

/// A device context that draws on a bitmap of its own.
class FRAMEWORK_API CMemoryDC : public CDC {
public:
    CMemoryDC(HDC compatible, CSize size);

private:
    CBitmap m_bitmap;
    UniqueDC m_owner; // after the bitmap, which cannot be deleted while it is selected
};
