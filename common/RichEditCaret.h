#pragma once

#include "common/RichEdit.h"

#include <functional>

// Wine's rich edit control takes its caret between CR and LF, behind the end of the text, and, from the last word of
// a line, to no place at all. Typing there damages the text and then crashes the control. These keep the caret out.

/// Has the control handle a key, by calling `press` once or more.
void PressKeyWithCare(CRichEdit edit, WPARAM key, const std::function<void()>& press);
/// To be called when the control has handled the release of the mouse button at height `y`.
void SettleCaretAfterClick(CRichEdit edit, int y);
/// Has the control handle a double click, by calling `click`, and selects the word.
void DoubleClickWithCare(CRichEdit edit, const std::function<void()>& click);
