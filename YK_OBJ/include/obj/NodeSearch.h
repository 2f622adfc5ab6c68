#pragma once

#include "obj/PathNode.h"

class CSearchHandle;

/// A listing of a directory, an archive or a disk image, which may be dropped at any point:
///
///     CNodeSearch search(directory);
///     for (NodeRef entry = search.FindFirst(); entry; entry = search.FindNext())
///         ...
///     if (!search.Succeeded())
///         ...
///
/// Each entry is a new node below the directory. "." and ".." are never among them.
class YK_OBJ_API CNodeSearch {
public:
    explicit CNodeSearch(CYkPathNode& directory) : m_directory(&directory) {}
    CNodeSearch(const CNodeSearch&) = delete;
    CNodeSearch& operator=(const CNodeSearch&) = delete;
    ~CNodeSearch() { FindCloseNode(); }

    NodeRef FindFirst();
    NodeRef FindNext();
    /// Ends the listing early.
    void FindCloseNode();

    /// False when the directory could not be read to its end; the thread's last error then says why.
    bool Succeeded() const;
    /// How many "." and ".." entries of the medium were passed over.
    unsigned GetDotEntryCount() const { return m_dotEntries; }

private:
    NodeRef m_directory;
    CSearchHandle* m_handle = nullptr; // The object manager owns it.
    DWORD m_error = ERROR_SUCCESS;
    unsigned m_dotEntries = 0;
};
