#pragma once

#include "framework/String.h"
#include "obj/Api.h"

/// Turns a path that was typed relative to a directory into a full path. It does not look whether that exists.
class YK_OBJ_API CPathResolver {
public:
    CPathResolver();

    /// A path like "D:FILE" makes its drive the current one, and fails when that cannot be done.
    bool Resolve(const char* base, const char* path);
    const CString& GetResult() const { return m_result; }

    /// Whether the path bears the mark of the linked PC.
    bool IsRemote(const char* path) const;

private:
    CString m_result;
    CString m_remotePrefix;
};
