#pragma once

#include "PanelApi.h"
#include "obj/PathNode.h"

/// The drive ("C:") or the share on which a path lies, without a backslash at its end; empty when there is none.
CString DriveOf(const char* path);

/// What the information pane shows about a directory, its drive and the machine.
struct YK_PANEL_API CDirInfo {
    /// Describes another directory. Its entries are counted unless `knownCounts` has them already.
    void Fill(const CString& directory, const ObjectCounts* knownCounts);

    CString path;
    MEMORYSTATUSEX memory{};
    uint64_t driveBytes = 0;
    uint64_t freeBytes = 0;
    /// One level deep.
    ObjectCounts counts;
    CString volumeLabel;
    DWORD serialNumber = 0;
    /// The start of the directory's "dirinfo" file; empty when it has none.
    CString description;
    /// That file's full name, whether it exists or not; empty when it would be too long.
    CString descriptionFile;
};
