#pragma once

#include "framework/Api.h"
#include "framework/Geometry.h"
#include "framework/String.h"
#include "framework/Win32.h"

#include <type_traits>

/// A window handle with the everyday operations on it. It owns nothing, and on a null handle they do nothing.
class FRAMEWORK_API WindowRef {
public:
    WindowRef(HWND window = nullptr) : m_hWnd(window) {}

    operator HWND() const { return m_hWnd; }
    HWND GetSafeHwnd() const { return m_hWnd; }
    bool IsWindow() const { return m_hWnd && ::IsWindow(m_hWnd); }

    /// Parameters may be numbers, enumerators, handles or pointers.
    template <class W = WPARAM, class L = LPARAM>
    LRESULT SendMessage(UINT message, W wParam = 0, L lParam = 0) const
    {
        return m_hWnd ? ::SendMessage(m_hWnd, message, Pack<WPARAM>(wParam), Pack<LPARAM>(lParam)) : 0;
    }
    template <class W = WPARAM, class L = LPARAM>
    bool PostMessage(UINT message, W wParam = 0, L lParam = 0) const
    {
        return m_hWnd && ::PostMessage(m_hWnd, message, Pack<WPARAM>(wParam), Pack<LPARAM>(lParam));
    }
    void SendCommand(UINT id) const { SendMessage(WM_COMMAND, id); }
    void PostCommand(UINT id) const { PostMessage(WM_COMMAND, id); }

    // Text and font
    CString GetWindowText() const;
    void SetWindowText(const char* text) const { ::SetWindowText(m_hWnd, text); }
    HFONT GetFont() const { return reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)); }
    void SetFont(HFONT font, bool redraw = true) const { SendMessage(WM_SETFONT, font, redraw); }

    // Style and state
    DWORD GetStyle() const { return ::GetWindowLong(m_hWnd, GWL_STYLE); }
    void ModifyStyle(DWORD remove, DWORD add) const
    {
        ::SetWindowLong(m_hWnd, GWL_STYLE, (GetStyle() & ~remove) | add);
    }
    void ShowWindow(int command) const { ::ShowWindow(m_hWnd, command); }
    bool IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    void EnableWindow(bool enable = true) const { ::EnableWindow(m_hWnd, enable); }
    bool IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    bool IsIconic() const { return ::IsIconic(m_hWnd); }
    bool IsZoomed() const { return ::IsZoomed(m_hWnd); }
    void SetFocus() const;
    bool HasFocus() const { return m_hWnd && ::GetFocus() == m_hWnd; }
    void SetCapture() const { ::SetCapture(m_hWnd); }
    bool HasCapture() const { return m_hWnd && ::GetCapture() == m_hWnd; }
    bool SetTimer(UINT_PTR id, UINT milliseconds) const { return m_hWnd && ::SetTimer(m_hWnd, id, milliseconds, {}); }
    void KillTimer(UINT_PTR id) const { ::KillTimer(m_hWnd, id); }

    // Geometry
    CRect GetClientRect() const;
    /// In screen coordinates.
    CRect GetWindowRect() const;
    /// The window's rectangle as `MoveWindow` takes it: a child's is in its parent's client coordinates.
    CRect GetRectInParent() const;
    CPoint ClientToScreen(CPoint point) const;
    CPoint ScreenToClient(CPoint point) const;
    CRect ScreenToClient(CRect rect) const;
    void MoveWindow(const CRect& rect, bool repaint = true) const;
    void SetWindowPos(HWND insertAfter, const CRect& rect, UINT flags) const;
    /// Centres a top-level window on its visible owner, or else on the screen, and keeps it within the work area.
    void CenterWindow() const;

    // Painting
    void Invalidate(bool erase = true) const;
    void InvalidateRect(const CRect& rect, bool erase = true) const;
    void UpdateWindow() const;
    void RedrawWindow(UINT flags = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW) const;
    void SetRedraw(bool redraw) const { SendMessage(WM_SETREDRAW, redraw); }

    // Relatives and child controls
    WindowRef GetParent() const { return ::GetParent(m_hWnd); }
    /// The top-level window that this one is, or lies in.
    WindowRef GetTopLevel() const { return ::GetAncestor(m_hWnd, GA_ROOT); }
    bool IsChild(HWND descendant) const { return ::IsChild(m_hWnd, descendant); }
    UINT GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    WindowRef GetDlgItem(UINT id) const { return ::GetDlgItem(m_hWnd, id); }
    CString GetDlgItemText(UINT id) const { return GetDlgItem(id).GetWindowText(); }
    void SetDlgItemText(UINT id, const char* text) const { ::SetDlgItemText(m_hWnd, id, text); }
    bool IsDlgButtonChecked(UINT id) const { return ::IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED; }
    void CheckDlgButton(UINT id, bool checked) const { ::CheckDlgButton(m_hWnd, id, checked); }

protected:
    HWND m_hWnd;

private:
    template <class To, class From>
    static To Pack(From value)
    {
        if constexpr (std::is_pointer_v<From> || std::is_null_pointer_v<From>)
            return reinterpret_cast<To>(value);
        else
            return static_cast<To>(value);
    }
};

/// As of the message being handled.
inline bool IsKeyHeld(int key)
{
    return GetKeyState(key) < 0;
}
