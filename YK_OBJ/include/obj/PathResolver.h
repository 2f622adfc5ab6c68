#pragma once

#include "framework/String.h"
#include "obj/Api.h"

/// Turns a path that was typed relative to a directory into a full path. It does not look whether that exists.
class YK_OBJ_API CPathResolver {
public:
    /// A path like "D:FILE" makes its drive the current one, and fails when that cannot be done. The linked PC
    /// resolves a path that bears its mark, and one without drive or share whose base does.
    bool Resolve(const char* base, const char* path);
    const CString& GetResult() const { return m_result; }

private:
    bool ResolveRemotely(const char* base, const char* path);

    CString m_result;
};
