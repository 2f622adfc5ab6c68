#pragma once

#include "compare/LineDiff.h"

#include <string>
#include <string_view>
#include <vector>

/// A text as pieces of rich text for a rich edit control to put at its end one after another: the changed lines blue,
/// the others in the control's own colour and font. Every character and every line break comes back as it was, also
/// those that the code page lacks. `lines` are the lines of the text, as the difference engine divides it.
std::vector<std::string> WriteColoredRtf(std::wstring_view text, const CLineDiff::Lines& lines);
