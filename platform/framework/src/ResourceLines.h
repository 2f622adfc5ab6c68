#pragma once

#include "framework/String.h"

/// One line, counted from 0, of a string resource that holds several texts; empty when it has no such line.
inline CString LoadTextLine(UINT id, int line)
{
    const CString text = LoadText(id) + '\n';
    int start = 0;
    for (; line > 0 && start < text.GetLength(); --line)
        start = text.Find('\n', start) + 1;
    return start < text.GetLength() ? text.Mid(start, text.Find('\n', start) - start) : CString();
}
