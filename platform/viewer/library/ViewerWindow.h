#pragma once

#include "Viewport.h"
#include "framework/Handle.h"

/// The viewer's window: the display, two scroll bars, and the keys that work them. It lives as long as its window.
class CViewerWindow {
public:
    /// The window procedures of the viewer's class and of the display's.
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    static LRESULT CALLBACK DisplayProcedure(HWND display, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

    explicit CViewerWindow(HWND window);

private:
    static CViewerWindow* Of(HWND window);

    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool CreateChildren();
    void LayOut();
    void Show(const char* path);
    void OnKey(WPARAM key);
    void OnWheel(int delta);
    void ScrollRows(int code);
    void ScrollColumns(int code);
    /// The bytes that one step of the vertical bar stands for.
    uint64_t GetBytesPerStep() const;
    int GetWidestRow() const;
    /// Brings the bars and the display into line with the viewport.
    void Synchronize();
    void Paint(HDC dc) const;

    HWND m_window;
    HWND m_display = nullptr;
    HWND m_verticalBar = nullptr;
    HWND m_horizontalBar = nullptr;
    UniqueFont m_font;
    SIZE m_cell{};

    CViewport m_viewport;
    int m_firstColumn = 0;
    int m_columns = 1;
    int m_wheelRemainder = 0;
};

/// This library's module.
HINSTANCE GetViewerModule();
