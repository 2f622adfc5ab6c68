#pragma once

#include "PanelApi.h"
#include "obj/ObjectManager.h"
#include "zip/ZipType.h"

// From a destination as the user typed it, perhaps relative to the directory `base`, to its node. When there is none,
// the user has been told why.

/// Creates the directories on the way; a missing file gets its node only.
YK_PANEL_API NodeRef ResolveDestination(const CString& base, const CString& text, NodeKind kind);

/// Appends the extension of an archive of that kind to a name that has none.
YK_PANEL_API void AddArchiveExtension(CString& name, ZIP_TYPE type);

/// The archive that files are packed into. One that had to be created goes again if it is still empty at the end.
class YK_PANEL_API CPackDestination {
public:
    CPackDestination(const CString& base, CString text, ZIP_TYPE type);
    ~CPackDestination();

    /// Null when the destination was refused.
    CYkPathNode* GetNode() const { return m_archive.Get(); }

private:
    NodeRef m_archive;
    bool m_isNew = false;
};
