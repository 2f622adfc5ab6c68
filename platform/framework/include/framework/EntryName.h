#pragma once

// Names that are stored in archives and disk images are outside input; these functions make file names of them.

#include "framework/Api.h"
#include "framework/Win32.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

FRAMEWORK_API bool IsAscii(std::string_view text);
FRAMEWORK_API std::wstring DecodeText(std::string_view text, UINT codePage);
/// Nothing when the code page lacks one of the characters; a look-alike is never put in its place.
FRAMEWORK_API std::optional<std::string> EncodeText(std::wstring_view text, UINT codePage);

/// The form in which two ANSI names are equal when they differ only in case.
FRAMEWORK_API std::string FoldName(std::string_view name);
/// The texts between the backslashes of an ANSI path, without the empty ones.
FRAMEWORK_API std::vector<std::string_view> SplitEntryPath(std::string_view path);

/// Whether a file name stands for a device. Windows takes "NUL", "nul.txt" and "NUL .tar.gz" alike for one.
FRAMEWORK_API bool IsDeviceName(std::wstring_view name);

/// An ANSI name that means one ordinary file of whichever directory it is appended to: it has no separator, colon or
/// wildcard, is not "." or ".." and names no device. A character outside the code page is spelled like "#U65E5". A
/// name of more than 255 characters loses the end of its stem, and keeps its extension.
FRAMEWORK_API std::string MakeSafeName(std::wstring_view stored);
/// True when MakeSafeName would leave this ANSI name as it is.
FRAMEWORK_API bool IsSafeName(std::string_view name);

/// The names in use, so that entries whose names clash can each be reached by a name of their own.
class FRAMEWORK_API UniqueNames {
public:
    /// Takes `name`, or the first free one of "name~1.ext", "name~2.ext" and so on, shortening the stem to keep
    /// within 255 characters.
    std::string Claim(std::string_view directory, std::string name);
    bool Contains(std::string_view directory, std::string_view name) const;
    void Release(std::string_view directory, std::string_view name);

private:
    std::unordered_map<std::string, unsigned> m_clashes; ///< by folded path
};
