#pragma once

#include "framework/Handle.h"
#include "framework/String.h"
#include "obj/Api.h"

#include <cstdint>
#include <string_view>

/// The entries of one directory of the file system, "." and ".." among them, with their names as the medium has them.
/// It uses no path nodes, so any thread may have one.
class YK_OBJ_API CDirectoryReader {
public:
    /// `directory` has no backslash at its end.
    explicit CDirectoryReader(const CString& directory, const char* pattern = "*.*");

    /// The next entry, valid until the next call. Null at the end, and when the listing fails.
    const WIN32_FIND_DATAW* Next();
    /// Why the listing did not start or ended early; ERROR_SUCCESS unless it did.
    DWORD GetError() const { return m_error; }

private:
    void End();

    UniqueFind m_search;
    WIN32_FIND_DATAW m_found;
    bool m_started = false;
    DWORD m_error = ERROR_SUCCESS;
};

/// The name by which the ANSI calls reach this entry and no other: its own, else its short one, else one with question
/// marks, which makes every call fail. The ANSI searches would give a look-alike, which may be another file's name.
YK_OBJ_API CString UsableName(const WIN32_FIND_DATAW& found);

/// Whether UsableName gives the entry's own name.
YK_OBJ_API bool IsOwnNameUsable(const WIN32_FIND_DATAW& found);

/// A name to show or to match, with a question mark for each character that the code page lacks.
YK_OBJ_API CString ApproximateName(std::wstring_view name);
