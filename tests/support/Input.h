#pragma once

#include "support/Window.h"

// Real input: it goes to whichever window has the focus or lies under the mouse, in this program or another. This
// thread's windows have handled it when a function returns; another program's will soon.

/// Presses keys one after the other: "F5", "Ctrl+Shift+Home", "Alt+F X", "Down Down Enter". A key is a character,
/// F1 to F24, or one of Enter Esc Tab Space Backspace Insert Delete Home End PageUp PageDown Left Right Up Down Apps
/// Add Subtract Multiply Divide Ctrl Shift Alt.
void PressKeys(std::string_view keys);
void TypeText(std::string_view text);

/// Holds keys down ("Ctrl", "Ctrl+Shift") for as long as it lives.
class HeldKeys {
public:
    explicit HeldKeys(std::string_view keys);
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;
    ~HeldKeys();

private:
    std::vector<WORD> m_keys;
};

// Points are in the window's client coordinates.
void ClickAt(Window window, POINT point);
void DoubleClickAt(Window window, POINT point);
void RightClickAt(Window window, POINT point);
void DragMouse(Window from, POINT start, Window to, POINT end);
