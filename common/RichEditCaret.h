#pragma once

#include "common/RichEdit.h"

#include <functional>

/// Lets a rich edit control handle a key, by calling `press` once or more, and keeps its caret out of the places
/// where Wine's control would take it: between CR and LF, behind the end of the text, and, with Ctrl+Right on a line's
/// last word, nowhere at all. Typing in any of them damages the text and then crashes the control.
void PressKeyWithCare(CRichEdit edit, WPARAM key, const std::function<void()>& press);
