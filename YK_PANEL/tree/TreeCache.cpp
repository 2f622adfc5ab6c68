/*
 * Stores a drive's tree in a file and reads it back, refusing whatever does not check out.
 * Failures do not reach the caller as CException: Read answers with null, which makes the tree's
 * owner scan the drive, and Write gives up silently.
 */
#include "tree/TreeCache.h"

#include "framework/Archive.h"
#include "framework/File.h"
#include "framework/Path.h"

#include <algorithm>

namespace {

// Goes down the tree with the path so far: "Work" is checked under "C:", and its own children
// under "C:\Work".
bool HasValidNames(const CTreeNode& node, const CString& path)
{
    return std::ranges::all_of(node.GetChildren(), [&](const auto& child) {
        return CTreeNode::IsValidChild(path, child->GetName()) && HasValidNames(*child, path + '\\' + child->GetName());
    });
}

} // namespace

CTreeCache::CTreeCache(char drive) : m_drive(drive)
{
    m_path = FormatText("%syktree%c.ykd", TemporaryFolder(), drive);
}

std::unique_ptr<CTreeNode> CTreeCache::Read() const
{
    try {
        CFile file(m_path, CFile::Mode::Read, CFile::Share::None);
        CArchive archive(file, CArchive::Mode::Load);
        std::unique_ptr<CTreeNode> root = archive.ReadObject<CTreeNode>();
        archive.Flush();
        root->Relink(nullptr);
        // The position must be at the end of the file, so extra data after the tree spoils it, as
        // does a root named for another drive.
        const bool sound = file.GetPosition() == file.GetLength() &&
                           EqualsNoCase(root->GetName(), FormatText("%c:", m_drive)) &&
                           HasValidNames(*root, root->GetName());
        return sound ? std::move(root) : nullptr;
    } catch (const CException&) {
        return nullptr;
    }
}

void CTreeCache::Write(CTreeNode& root) const
{
    try {
        CFile file(m_path, CFile::Mode::Create, CFile::Share::None);
        CArchive archive(file, CArchive::Mode::Store);
        archive.WriteObject(&root);
        archive.Flush();
    } catch (const CException&) {
        // What was written, if anything, is cut short, and Read refuses it.
    }
}

bool CTreeCache::Delete() const
{
    // A file that was never there counts as deleted, so a rescan can go ahead without one.
    return DeleteFile(m_path) || GetLastError() == ERROR_FILE_NOT_FOUND || GetLastError() == ERROR_PATH_NOT_FOUND;
}
