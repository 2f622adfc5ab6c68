#include "operations/TargetFile.h"

#include "framework/Handle.h"
#include "framework/Path.h"
#include "obj/Alerts.h"
#include "obj/ContainerObject.h"
#include "obj/link/LinkErrors.h"
#include "obj/link/Protocol.h"
#include "operations/ObjectChecks.h"
#include "operations/Operation.h"
#include "resources/OperationIds.h"

namespace {

/// Whether a file could not be made because its name is taken.
bool IsNameTaken(DWORD error)
{
    return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
}

/// Renames a file over another, which may be read-only: a system that refuses that keeps the old file as it was.
bool RenameOver(const CString& from, const CString& to)
{
    const DWORD flags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
    if (MoveFileExA(from, to, flags))
        return true;
    const DWORD error = GetLastError();
    const DWORD attributes = error == ERROR_ACCESS_DENIED ? GetFileAttributesA(to) : INVALID_FILE_ATTRIBUTES;
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
        SetFileAttributesA(to, attributes & ~FILE_ATTRIBUTE_READONLY)) {
        if (MoveFileExA(from, to, flags))
            return true;
        SetFileAttributesA(to, attributes);
    }
    SetLastError(error);
    return false;
}

/// Whether the old file may be replaced at the end. One that is open without leave to be removed refuses, as it does
/// when it is the very source, seen through another path.
bool IsReplaceable(CUnknownObject& target)
{
    const CString name = target.GetFullName();
    for (;;) {
        const UniqueFile file(CreateFileA(name, DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                          OPEN_EXISTING, 0, nullptr));
        if (file)
            return true;
        if (FileError(&target) != IDRETRY)
            return false;
    }
}

} // namespace

CTargetFile::~CTargetFile()
{
    m_file.reset();
    if (m_isPartial)
        RemovePartial();
}

bool CTargetFile::Open(bool replace, uint64_t size)
{
    if (m_target.GetPathNode()->IsClient() && size > kMaxLinkFileSize) {
        SetLastError(kErrorLinkFileTooLarge);
        FileError(&m_target);
        return false;
    }
    m_replace = replace;
    const bool isBeside = IsDiskFile(m_target);
    const bool removesFirst = replace && (!isBeside || FitsOnlyWithoutOldFile(size));
    if (removesFirst ? !m_target.Remove() : replace && !IsReplaceable(m_target))
        return false;
    if (isBeside)
        return OpenBeside();
    m_isPartial = static_cast<bool>(m_file.emplace(m_target, OpenMode::Create));
    return m_isPartial;
}

bool CTargetFile::Commit(const FILETIME& modified, SourceFate source)
{
    // Containers refuse this and give their entries the present time. What the object of the file beside the target
    // knows of it does not matter, as the object goes, and reading it afresh would cost a look into the directory.
    if (m_written)
        SetFileTime(m_file->Get(), nullptr, nullptr, &modified);
    else
        m_file->SetModifiedTime(modified);
    const bool isFlushed = !m_written || source == SourceFate::Stays || FlushFileBuffers(m_file->Get());
    if (!isFlushed || !m_file->Close()) {
        // The file beside the target says nothing of its own.
        if (m_written)
            FileError(&m_target);
        return false;
    }
    if (m_written && !TakeTargetName())
        return false;
    m_isPartial = false;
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

/// Its failures are told as the target's, whose name the user knows. The first name is free unless a copy runs beside
/// this one or was stopped; trying it at once spares a look for a name that is not there, which makes the system
/// read the whole directory.
bool CTargetFile::OpenBeside()
{
    CYkPathNode& directory = *m_target.GetPathNode()->GetParent();
    for (unsigned number = 1;;) {
        m_written = directory.NewChildObject(FormatText("~yk%u.part", number), true);
        CUnknownObject& written = *m_written->Object();
        written.SetIgnoreErrors(true);
        if (m_file.emplace(written, OpenMode::Create)) {
            m_isPartial = true;
            return true;
        }
        if (IsNameTaken(GetLastError()))
            ++number;
        else if (FileError(&m_target) != IDRETRY)
            return false;
    }
}

bool CTargetFile::TakeTargetName()
{
    const CString name = m_target.GetFullName();
    const CString written = m_written->GetDisplayPath();
    const auto rename = [&] {
        return m_replace ? RenameOver(written, name) : MoveFileExA(written, name, MOVEFILE_WRITE_THROUGH) != FALSE;
    };
    while (!rename()) {
        if (FileError(&m_target) != IDRETRY)
            return false;
    }
    m_written->SetDeleted();
    m_written = {};
    m_target.GetPathNode()->SetDeleted(false);
    m_target.SetFlags(m_target.Flags() & ~CUnknownObject::kAttributesFilled);
    return true;
}

void CTargetFile::RemovePartial()
{
    if (m_written) {
        CUnknownObject& written = *m_written->Object();
        written.SetIgnoreErrors(false);
        TryOrTell(written, IDS_PARTIAL_LEFT, m_target.GetFullName(), [&] { return written.Remove(); });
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
