#include "operations/TargetFile.h"

#include "framework/Path.h"
#include "framework/WinApp.h"
#include "obj/Alerts.h"
#include "obj/link/LinkErrors.h"
#include "obj/link/Protocol.h"
#include "operations/ObjectChecks.h"
#include "resources/OperationIds.h"

namespace {

NodeRef UnusedNameIn(CYkPathNode& directory)
{
    for (unsigned number = 1;; ++number) {
        NodeRef node = directory.NewChildObject(FormatText("~yk%u.old", number), true);
        if (!PathExists(node->GetDisplayPath()))
            return node;
    }
}

} // namespace

CTargetFile::~CTargetFile()
{
    m_file.reset();
    // A container has stored nothing of a file that was given up.
    if (m_isPartial && (IsDiskFile(m_target) || m_target.Exists()))
        m_target.Remove();
    if (m_oldFile)
        PutOldFileBack();
}

bool CTargetFile::Open(bool replace, uint64_t size)
{
    if (m_target.GetPathNode()->IsClient() && size > kMaxLinkFileSize) {
        SetLastError(kErrorLinkFileTooLarge);
        FileError(&m_target);
        return false;
    }
    if (replace) {
        const bool canKeep = IsDiskFile(m_target) && !FitsOnlyWithoutOldFile(size);
        if (!(canKeep ? SetOldFileAside() : m_target.Remove()))
            return false;
    }
    m_isPartial = static_cast<bool>(m_file.emplace(m_target, OpenMode::Create));
    return m_isPartial;
}

bool CTargetFile::Commit(const FILETIME& modified)
{
    // Containers refuse this and give their entries the present time.
    m_file->SetModifiedTime(modified);
    if (!m_file->Close())
        return false;
    m_isPartial = false;
    if (const NodeRef oldFile = std::move(m_oldFile))
        oldFile->Object()->Remove();
    return true;
}

bool CTargetFile::FitsOnlyWithoutOldFile(uint64_t size) const
{
    ULARGE_INTEGER room;
    if (!GetDiskFreeSpaceExA(WithBackslash(m_target.GetPathName()), &room, nullptr, nullptr) || size <= room.QuadPart)
        return false;
    m_target.FillAttributes(true);
    return size - room.QuadPart <= m_target.GetSize();
}

bool CTargetFile::SetOldFileAside()
{
    NodeRef aside = UnusedNameIn(*m_target.GetPathNode()->GetParent());
    while (!MoveFileA(m_target.GetFullName(), aside->GetDisplayPath())) {
        if (FileError(&m_target) != IDRETRY)
            return false;
    }
    m_oldFile = std::move(aside);
    return true;
}

void CTargetFile::PutOldFileBack() const
{
    const CString name = m_target.GetFullName();
    const CString aside = m_oldFile->GetDisplayPath();
    if (MoveFileExA(aside, name, MOVEFILE_REPLACE_EXISTING))
        m_target.GetPathNode()->SetDeleted(false);
    else
        AfxMessageBox(FormatText(IDS_OLD_FILE_KEPT_AS, name, aside), MB_OK | MB_ICONEXCLAMATION);
}
