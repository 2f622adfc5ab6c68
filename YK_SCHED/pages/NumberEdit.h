#pragma once

#include "framework/WindowRef.h"

// Edit boxes that hold a number.

/// Shows the number, selected.
void SetEditNumber(WindowRef edit, int number);
/// The number at the start of the text; 0 when there is none.
int GetEditNumber(WindowRef edit);
/// Cuts the text, with a beep, before its first character that is not a digit.
void KeepDigitsOnly(WindowRef edit);

/// An edit box of a dialog with its spin button. The range binds only the button, not what is typed.
struct SpinEdit {
    UINT editId;
    UINT spinId;
    int lower;
    int upper;

    /// Joins the two and shows the number.
    void SetUp(WindowRef dialog, int number) const;
    int GetNumber(WindowRef dialog) const { return GetEditNumber(dialog.GetDlgItem(editId)); }
    void Enable(WindowRef dialog, bool enable) const;
};
