#pragma once

#include "obj/UnknownObject.h"

#include <memory>

/// A running listing of one directory, in the file system or in a container.
class YK_OBJ_API CSearchHandle {
public:
    virtual ~CSearchHandle() = default;

    /// The next entry, which has no path node yet. Null at the end, and when the listing fails.
    virtual std::unique_ptr<CUnknownObject> FindNextObject() = 0;
    /// Why the listing ended early; ERROR_SUCCESS unless it did.
    DWORD GetError() const { return m_error; }

protected:
    void SetError(DWORD error) { m_error = error; }

private:
    DWORD m_error = ERROR_SUCCESS;
};
