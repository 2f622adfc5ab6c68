#pragma once

#include "framework/String.h"
#include "framework/Win32.h"
#include "util/Api.h"

#include <string_view>

/// An upper-case path of at most MAX_PATH - 1 characters, with the helpers to split, join and match it.
///
/// A text that does not fit is never cut, since the rest would name another file. The name becomes empty and
/// invalid instead, and stays so until a new text is assigned.
class YK_UTIL_API CFileName {
public:
    CFileName() = default;
    CFileName(const char* path);
    /// `path` followed by the name part of `name`.
    CFileName(const char* path, const char* name);
    CFileName& operator=(const char* path);
    /// The file of that name in the folder of the running program.
    static CFileName BesideProgram(const char* name);

    /// False after a text did not fit.
    bool IsValid() const { return m_valid; }
    operator const char*() const { return m_text; }
    operator std::string_view() const { return m_text; }
    const char* Name() const { return m_text; }
    /// The MAX_PATH bytes of the text; whoever writes into them keeps them upper case.
    char* GetBuffer() { return m_text; }

    /// The text after the last backslash or colon.
    const char* FindName() const;
    /// The text from the last dot of the whole path on, even if that dot is a directory's; empty without one.
    const char* GetExtension() const;
    /// The text before the last separator; a drive root is its own path.
    void GetPath(CString& path) const;

    /// Appends the name part of `name` as a new element. False if it does not fit.
    bool AppendName(const char* name);
    /// Cuts the name part and keeps the separator before it.
    void RemoveName();
    bool ReplaceName(const char* name);
    /// Replaces GetExtension() by a dot and `extension`, which keeps its case. False if it does not fit.
    bool ReplaceExt(const char* extension);

    /// Whether this is a drive's root with its backslash.
    bool IsRoot() const;
    /// Whether this names a network share or something in one.
    bool IsUnc() const;
    /// Writes the drive root or the share into `root` (MAX_PATH bytes); a relative path has the current directory's.
    bool ReturnRoot(char* root) const;
    bool HasSameRoot(const char* other) const;
    /// Whether `other` lies inside this path, which must not end with a backslash.
    bool IsLowerThan(const CFileName& other) const;
    /// Whether this path lies inside `other`.
    bool IsHigherThan(const CFileName& other) const { return other.IsLowerThan(*this); }

    /// Creates an empty file in the temporary folder, named after the first three characters of this text.
    bool GetTemporaryFileName(CString& path) const;
    /// Matches the whole text against MS-DOS masks that are separated by commas, semicolons or blanks.
    bool WildcardMatch(const char* masks) const;

private:
    bool ReplaceFrom(size_t offset, std::string_view tail);
    void MakeUpper();

    char m_text[MAX_PATH] = {};
    bool m_valid = true;
};
