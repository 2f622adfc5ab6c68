#pragma once

#include "framework/String.h"

#include <algorithm>
#include <string_view>

/// The bytes of the first character of a text that is not empty. The second byte of a double-byte character can
/// look like a backslash or a letter, so texts are walked with this.
inline size_t CharacterSize(std::string_view text)
{
    return text.size() > 1 && text[0] < 0 && IsDBCSLeadByte(static_cast<BYTE>(text[0])) ? 2 : 1;
}

/// The offset of the last character that is one of `wanted`, or npos.
inline size_t FindLastCharacter(std::string_view text, std::string_view wanted)
{
    size_t found = std::string_view::npos;
    for (size_t at = 0; at < text.size(); at += CharacterSize(text.substr(at))) {
        if (std::ranges::find(wanted, text[at]) != wanted.end())
            found = at;
    }
    return found;
}

/// Empty for a text without a dot.
inline std::string_view FromLastDot(std::string_view text)
{
    return text.substr(std::min(text.rfind('.'), text.size()));
}

inline std::string_view TrimBlanks(std::string_view text)
{
    const size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

/// A text of the user's locale; empty if the system has none.
inline CString GetLocaleText(LCTYPE type)
{
    constexpr int kLongestText = 128;
    char text[kLongestText];
    return GetLocaleInfoA(LOCALE_USER_DEFAULT, type, text, sizeof text) ? text : "";
}
