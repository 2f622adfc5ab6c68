#pragma once

#include "framework/Geometry.h"
#include "framework/Win32.h"

#include <shellapi.h>
#include <tuple>

/// Sent to a new view, once its document is loaded and before it is shown.
constexpr UINT WM_INITIALUPDATE = 0x0364;
/// Sent to the main window and the framework's windows in it when the message queue has run empty.
constexpr UINT WM_IDLEUPDATECMDUI = 0x0363;

/// The table of what a handler of each window message receives. A message not listed gives (WPARAM, LPARAM).
namespace message_arguments {

template <UINT Message, UINT... Any>
constexpr bool kIsOneOf = ((Message == Any) || ...);

template <class T>
T& Pointee(LPARAM lParam)
{
    return *reinterpret_cast<T*>(lParam);
}

template <class Handle>
Handle AsHandle(UINT_PTR value)
{
    return reinterpret_cast<Handle>(value);
}

/// Coordinates are signed: left of or above the origin they are negative.
inline CPoint AsPoint(LPARAM lParam)
{
    return CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
}

template <UINT M>
auto Unpack([[maybe_unused]] WPARAM wParam, [[maybe_unused]] LPARAM lParam)
{
    [[maybe_unused]] const auto whole = static_cast<UINT>(wParam);
    [[maybe_unused]] const UINT low = LOWORD(wParam);
    [[maybe_unused]] const UINT high = HIWORD(wParam);

    if constexpr (kIsOneOf<M, WM_CREATE, WM_NCCREATE>) // (CREATESTRUCT&)
        return std::tie(Pointee<CREATESTRUCT>(lParam));
    else if constexpr (M == WM_SIZE) // (UINT type, CSize client)
        return std::tuple(whole, CSize(LOWORD(lParam), HIWORD(lParam)));
    else if constexpr (kIsOneOf<M, WM_MOVE, WM_NCHITTEST>) // (CPoint)
        return std::tuple(AsPoint(lParam));
    else if constexpr (M == WM_MOUSEWHEEL) // (UINT keys, int delta, CPoint onScreen)
        return std::tuple(low, int{static_cast<short>(high)}, AsPoint(lParam));
    else if constexpr (M >= WM_MOUSEMOVE && M <= WM_MBUTTONDBLCLK) // (UINT keys, CPoint)
        return std::tuple(whole, AsPoint(lParam));
    else if constexpr (M >= WM_NCMOUSEMOVE && M <= WM_NCMBUTTONDBLCLK) // (UINT hitTest, CPoint onScreen)
        return std::tuple(whole, AsPoint(lParam));
    else if constexpr (M >= WM_KEYDOWN && M <= WM_SYSCHAR) // (UINT keyOrCharacter)
        return std::tuple(whole);
    else if constexpr (M == WM_TIMER) // (UINT_PTR timerId)
        return std::tuple(UINT_PTR{wParam});
    else if constexpr (M == WM_SYSCOMMAND) // (UINT command), without the four bits that the system uses itself
        return std::tuple(whole & ~0xFu);
    else if constexpr (kIsOneOf<M, WM_SETFOCUS, WM_KILLFOCUS>) // (HWND other)
        return std::tuple(AsHandle<HWND>(wParam));
    else if constexpr (M == WM_CAPTURECHANGED) // (HWND gaining)
        return std::tuple(AsHandle<HWND>(lParam));
    else if constexpr (kIsOneOf<M, WM_SHOWWINDOW, WM_ENABLE, WM_NCACTIVATE, WM_ACTIVATEAPP, WM_ENDSESSION,
                                WM_SETREDRAW>) // (bool)
        return std::tuple(wParam != 0);
    else if constexpr (M == WM_ACTIVATE) // (UINT state, HWND other, bool minimized)
        return std::tuple(low, AsHandle<HWND>(lParam), high != 0);
    else if constexpr (M == WM_MDIACTIVATE) // (HWND activated, HWND deactivated)
        return std::tuple(AsHandle<HWND>(lParam), AsHandle<HWND>(wParam));
    else if constexpr (kIsOneOf<M, WM_SETCURSOR, WM_MOUSEACTIVATE>) // (HWND, int hitTest, UINT mouseMessage)
        return std::tuple(AsHandle<HWND>(wParam), int{static_cast<short>(LOWORD(lParam))}, UINT{HIWORD(lParam)});
    else if constexpr (M == WM_CONTEXTMENU) // (HWND clicked, CPoint onScreen); -1, -1 from the keyboard
        return std::tuple(AsHandle<HWND>(wParam), AsPoint(lParam));
    else if constexpr (M == WM_ERASEBKGND) // (HDC)
        return std::tuple(AsHandle<HDC>(wParam));
    else if constexpr (M >= WM_CTLCOLORMSGBOX && M <= WM_CTLCOLORSTATIC) // (HDC, HWND control), answers HBRUSH
        return std::tuple(AsHandle<HDC>(wParam), AsHandle<HWND>(lParam));
    else if constexpr (M == WM_SETFONT) // (HFONT, bool redraw)
        return std::tuple(AsHandle<HFONT>(wParam), LOWORD(lParam) != 0);
    else if constexpr (kIsOneOf<M, WM_HSCROLL, WM_VSCROLL>) // (UINT code, UINT position16, HWND control)
        return std::tuple(low, high, AsHandle<HWND>(lParam));
    else if constexpr (M == WM_INITMENU) // (HMENU)
        return std::tuple(AsHandle<HMENU>(wParam));
    else if constexpr (M == WM_INITMENUPOPUP) // (HMENU, UINT position, bool isSystemMenu)
        return std::tuple(AsHandle<HMENU>(wParam), UINT{LOWORD(lParam)}, HIWORD(lParam) != 0);
    else if constexpr (M == WM_MENUSELECT) // (UINT item, UINT flags, HMENU)
        return std::tuple(low, high, AsHandle<HMENU>(lParam));
    else if constexpr (M == WM_DROPFILES) // (HDROP)
        return std::tuple(AsHandle<HDROP>(wParam));
    else if constexpr (M == WM_GETMINMAXINFO) // (MINMAXINFO&)
        return std::tie(Pointee<MINMAXINFO>(lParam));
    else if constexpr (kIsOneOf<M, WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED>) // (WINDOWPOS&)
        return std::tie(Pointee<WINDOWPOS>(lParam));
    else if constexpr (M == WM_DRAWITEM) // (const DRAWITEMSTRUCT&)
        return std::tie(Pointee<DRAWITEMSTRUCT>(lParam));
    else if constexpr (M == WM_MEASUREITEM) // (MEASUREITEMSTRUCT&)
        return std::tie(Pointee<MEASUREITEMSTRUCT>(lParam));
    else if constexpr (M == WM_HELP) // (const HELPINFO&)
        return std::tie(Pointee<HELPINFO>(lParam));
    else
        return std::tuple(wParam, lParam);
}

} // namespace message_arguments
