#pragma once

#include "tree/TreeNode.h"

/// The file in the temporary folder that keeps a drive's tree from one scan to the next.
class YK_PANEL_API CTreeCache {
public:
    explicit CTreeCache(char drive);

    const CString& GetPath() const { return m_path; }
    /// Null unless the file can be read and holds a sound tree of this drive, and nothing else.
    std::unique_ptr<CTreeNode> Read() const;
    /// A failure only means another scan, so it is not reported.
    void Write(CTreeNode& root) const;
    /// False if the file is still there.
    bool Delete() const;

private:
    char m_drive;
    CString m_path;
};
