/*
 * Keeps the directory tree of one drive and shows it in a list box. SelectPath and Rescan load a
 * tree through ReloadDrive, which asks LoadDrive for the cached one or a new scan. The list works
 * on nodes that m_root owns, so each change of the tree is followed or preceded by a new FillList.
 */
#include "tree/DirectoryTree.h"

#include "framework/Path.h"
#include "framework/ScopedValue.h"
#include "framework/WinApp.h"
#include "resources/TreeIds.h"
#include "search/Locations.h"
#include "tree/TreeCache.h"
#include "tree/TreeScanDlg.h"

namespace {

/// The letter of the drive with which a path starts, if there is such a drive.
std::optional<char> DriveOf(const CString& path)
{
    const char letter = DriveLetterOf(path);
    if (!letter)
        return std::nullopt;
    const UINT type = GetDriveType(RootOfDrive(letter));
    if (type == DRIVE_UNKNOWN || type == DRIVE_NO_ROOT_DIR)
        return std::nullopt;
    return letter;
}

} // namespace

void CDirectoryTree::SelectPath(const CString& path)
{
    // A scan pumps messages, and one of them may lead here.
    if (m_loading)
        return;
    const CString wanted = CString(path).TrimLeft();
    const std::optional<char> ownDrive = DriveOf(wanted);
    const std::optional<char> drive = ownDrive ? ownDrive : DriveOf(CurrentDirectory());
    if (drive && *drive != m_drive)
        ReloadDrive(*drive);
    // With C: shown, "C:\Work" is looked up as "\Work". A path without a drive, or on one whose
    // tree could not be loaded, selects the root.
    if (m_root)
        m_list.Select(ownDrive == m_drive ? m_root->FindPath(wanted.Mid(kDriveLength)) : *m_root);
}

CString CDirectoryTree::GetSelectedPath() const
{
    const CTreeNode* node = m_list.GetNode(m_list.GetCurSel());
    return node ? node->GetItemPath() : CString();
}

void CDirectoryTree::Rescan()
{
    if (!m_root || m_loading)
        return;
    const CString question = FormatNumbered(IDS_TREE_ASK_RESCAN, CString(ToUpper(m_drive)));
    if (AfxMessageBox(question, MB_YESNO) != IDYES || !CTreeCache(m_drive).Delete())
        return;
    // Kept as text, since reloading frees the node. The cache file is gone by now, so LoadDrive
    // has to scan.
    const CString selected = GetSelectedPath();
    ReloadDrive(m_drive);
    m_list.Select(m_root->FindPath(selected.Mid(kDriveLength)));
}

bool CDirectoryTree::DropSelected()
{
    const CTreeNode* selected = m_list.GetNode(m_list.GetCurSel());
    CTreeNode* parent = selected ? selected->GetParent() : nullptr;
    if (!parent)
        return false;
    // The parent was fetched beforehand, and `selected` must not be used from here on.
    parent->RemoveChild(*selected);
    m_list.FillList(*m_root);
    m_list.Select(*parent);
    return true;
}

void CDirectoryTree::MoveList(const CRect& place) const
{
    if (m_list.IsWindow())
        m_list.MoveWindow(place);
}

void CDirectoryTree::ReloadDrive(char drive)
{
    const ScopedValue loading(m_loading, true);
    std::unique_ptr<CTreeNode> root = LoadDrive(drive);
    if (!root)
        return;
    // The list turns to the new nodes before the assignment frees the old ones. Moving the pointer
    // does not move the nodes.
    m_list.FillList(*root);
    m_root = std::move(root);
    m_drive = drive;
}

std::unique_ptr<CTreeNode> CDirectoryTree::LoadDrive(char drive) const
{
    const CTreeCache cache(drive);
    std::unique_ptr<CTreeNode> root = cache.Read();
    if (!root) {
        root = CTreeScanDlg(drive, m_list.GetTopLevel()).Run();
        if (root)
            cache.Write(*root);
    }
    return root;
}
