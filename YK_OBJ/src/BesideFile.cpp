#include "obj/BesideFile.h"

#include "framework/Handle.h"
#include "obj/Alerts.h"
#include "obj/PathNode.h"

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

/// One that is open without leave to be removed refuses, as it does when it is the very source, seen through another
/// path.
bool IsReplaceable(CUnknownObject& target)
{
    const CString name = target.GetFullName();
    for (;;) {
        const UniqueFile file(CreateFileA(name, DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                          OPEN_EXISTING, 0, nullptr));
        // What has gone meanwhile needs no room made for its successor.
        if (file || GetLastError() == ERROR_FILE_NOT_FOUND)
            return true;
        if (FileError(&target) != IDRETRY)
            return false;
    }
}

} // namespace

CBesideFile::~CBesideFile()
{
    if (m_part)
        Discard();
}

/// The first name is free unless a copy runs beside this one or was stopped; trying it at once spares a look for a
/// name that is not there, which makes the system read the whole directory.
bool CBesideFile::Open(bool replace)
{
    if (replace && !IsReplaceable(m_target))
        return false;
    CYkPathNode& directory = *m_target.GetPathNode()->GetParent();
    for (unsigned number = 1;;) {
        m_part = directory.NewChildObject(FormatText("~yk%u.part", number), true);
        // A directory whose path leaves no room for the name takes no part.
        if (!m_part) {
            FileError(&m_target);
            return false;
        }
        CUnknownObject& part = *m_part->Object();
        part.SetIgnoreErrors(true);
        if (m_file.emplace(part, OpenMode::Create))
            return true;
        m_part = {};
        if (IsNameTaken(GetLastError()))
            ++number;
        else if (FileError(&m_target) != IDRETRY)
            return false;
    }
}

bool CBesideFile::SetModifiedTime(const FILETIME& modified) const
{
    // What the part's object knows of its time does not matter, as the object goes, and reading it afresh would cost a
    // look into the directory.
    return SetFileTime(m_file->Get(), nullptr, nullptr, &modified) != FALSE;
}

bool CBesideFile::Commit(bool replace, bool flush)
{
    if ((flush && !FlushFileBuffers(m_file->Get())) || !m_file->Close()) {
        // The part says nothing of its own.
        FileError(&m_target);
        return false;
    }
    return TakeTargetName(replace);
}

CUnknownObject* CBesideFile::GetPart() const
{
    return m_part ? m_part->Object() : nullptr;
}

bool CBesideFile::Discard()
{
    m_file.reset();
    if (!m_part || !m_part->Object()->Remove())
        return !m_part;
    m_part = {};
    return true;
}

bool CBesideFile::TakeTargetName(bool replace)
{
    const CString name = m_target.GetFullName();
    const CString part = m_part->GetDisplayPath();
    const auto rename = [&] {
        return replace ? RenameOver(part, name) : MoveFileExA(part, name, MOVEFILE_WRITE_THROUGH) != FALSE;
    };
    while (!rename()) {
        if (FileError(&m_target) != IDRETRY)
            return false;
    }
    m_part->SetDeleted();
    m_part = {};
    m_target.GetPathNode()->SetDeleted(false);
    m_target.SetFlags(m_target.Flags() & ~CUnknownObject::kAttributesFilled);
    return true;
}
