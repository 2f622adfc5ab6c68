/*
 * Writes a target so that a failure on the way does not leave a half-written file behind. Open
 * chooses between a file beside the target and the target itself, Commit sets the time and
 * completes the file, and the destructor removes whatever m_isPartial still marks as uncommitted.
 * Open must have succeeded before Write or Commit is called.
 */
#include "operations/TargetFile.h"

#include "framework/Path.h"
#include "obj/Alerts.h"
#include "obj/ContainerObject.h"
#include "obj/link/LinkErrors.h"
#include "obj/link/Protocol.h"
#include "operations/ObjectChecks.h"
#include "operations/Operation.h"
#include "resources/OperationIds.h"

CTargetFile::~CTargetFile()
{
    // The file is closed first, since an open handle could keep it from being removed.
    m_file.reset();
    if (m_isPartial)
        RemovePartial();
}

bool CTargetFile::Open(bool replace, uint64_t size)
{
    const bool isRemote = m_target.GetPathNode()->IsClient();
    if (isRemote && size > kMaxLinkFileSize) {
        SetLastError(kErrorLinkFileTooLarge);
        FileError(&m_target);
        return false;
    }
    m_replace = replace;
    if (isRemote)
        return static_cast<bool>(m_file.emplace(m_target, replace ? OpenMode::Replace : OpenMode::Create));
    const bool isBeside = IsDiskFile(m_target);
    const bool removesFirst = replace && (!isBeside || FitsOnlyWithoutOldFile(size));
    if (removesFirst && !m_target.Remove())
        return false;
    // Once the old file has been removed there is nothing left to replace, so the beside file is
    // opened as for a new name.
    if (isBeside)
        m_isPartial = m_beside.emplace(m_target).Open(replace && !removesFirst);
    else
        m_isPartial = static_cast<bool>(m_file.emplace(m_target, OpenMode::Create));
    return m_isPartial;
}

bool CTargetFile::Commit(const FILETIME& modified, SourceFate source)
{
    if (m_beside) {
        m_beside->SetModifiedTime(modified);
        if (!m_beside->Commit(m_replace, source == SourceFate::Goes))
            return false;
    } else {
        // Containers refuse this and give their entries the present time.
        m_file->SetModifiedTime(modified);
        if (!m_file->Close())
            return false;
    }
    // Reached only after success; the earlier returns leave the mark set, and the destructor then
    // cleans up.
    m_isPartial = false;
    return true;
}

bool CTargetFile::FitsOnlyWithoutOldFile(uint64_t size) const
{
    ULARGE_INTEGER room;
    if (!GetDiskFreeSpaceExA(WithBackslash(m_target.GetPathName()), &room, nullptr, nullptr) || size <= room.QuadPart)
        return false;
    m_target.FillAttributes(true);
    // Removing the old file must free enough for what is missing. With 700 bytes to write and 500
    // free, an old file of 300 covers the missing 200, but one of 100 does not and is kept.
    return size - room.QuadPart <= m_target.GetSize();
}

void CTargetFile::RemovePartial()
{
    if (m_beside) {
        CUnknownObject& part = *m_beside->GetPart();
        part.SetIgnoreErrors(false);
        TryOrTell(part, IDS_PARTIAL_LEFT, m_target.GetFullName(), [&] { return m_beside->Discard(); });
        return;
    }
    // A container has stored nothing of a file that was given up.
    if (m_target.Exists())
        TryOrTell(m_target, IDS_PARTIAL_ENTRY_LEFT, {}, [&] { return m_target.Remove(); });
}

bool FlushContainerOf(CYkPathNode& directory)
{
    CContainerObject* container = directory.GetContainer();
    if (!container || container->Flush())
        return true;
    FileError(directory.Object());
    return false;
}
