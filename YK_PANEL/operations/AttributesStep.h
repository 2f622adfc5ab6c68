#pragma once

#include "operations/OperationWalk.h"

struct AttributeChange {
    DWORD set = 0;
    DWORD clear = 0;
    /// Whether directories change as well as files.
    bool changeDirectories = false;
    /// Whether what lies below the listed directories changes too.
    bool includeSubdirectories = false;
};

/// Sets and clears attributes. An object that refuses is reported, and the others change all the same.
YK_PANEL_API void ChangeAttributes(COperation& operation, const COperationArray& list, const AttributeChange& change);
