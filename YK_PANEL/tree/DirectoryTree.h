#pragma once

#include "tree/TreeListBox.h"

/// The tree of one drive at a time, shown in a list box. It comes from the drive's cache file, which nothing but
/// `Rescan` renews, or else from a scan.
class YK_PANEL_API CDirectoryTree {
public:
    /// The list must not draw once the tree is gone.
    explicit CDirectoryTree(CTreeListBox& list) : m_list(list) {}

    /// Shows the drive of a path and selects the path, or its deepest known ancestor; the list's parent is not
    /// notified. For a path on no drive that is the root of the current drive.
    void SelectPath(const CString& path);
    /// Empty when nothing is selected.
    CString GetSelectedPath() const;
    /// Asks first. The selection stays as far as its directory does.
    void Rescan();
    /// Takes the selected directory, which has gone, out of the tree shown, and selects its parent. The cache file
    /// keeps it until the next `Rescan`. False for the root.
    bool DropSelected();
    /// Does nothing before the list has its window.
    void MoveList(const CRect& place) const;

private:
    /// Shows a drive's tree in place of the one shown, which stays when the drive has none.
    void ReloadDrive(char drive);
    /// From the cache file or else from a scan, which the file then keeps. Null when the scan did not start.
    std::unique_ptr<CTreeNode> LoadDrive(char drive) const;

    CTreeListBox& m_list;
    std::unique_ptr<CTreeNode> m_root;
    /// In the case in which it was given.
    char m_drive = '\0';
    bool m_loading = false;
};
