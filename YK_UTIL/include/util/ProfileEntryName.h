#pragma once

#include "framework/String.h"

/// The name of the profile value that holds entry `index` (from 0) of a stored list: "A", "B" and on through the
/// character codes. The registry ignores case, so where those would reach "a" the entry's number takes over: "33".
inline CString ProfileEntryName(int index)
{
    return index < 'a' - 'A' ? CString(static_cast<char>('A' + index)) : FormatText("%d", index + 1);
}
