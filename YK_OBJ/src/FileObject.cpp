#include "obj/FileObject.h"

#include "FileSystem.h"
#include "framework/Bytes.h"
#include "framework/Handle.h"
#include "obj/Alerts.h"
#include "obj/OpenObject.h"
#include "obj/PathNode.h"

#include <vector>
#include <winioctl.h>

namespace {

/// Runs a system call on the object's full name, again and again while it fails and the user asks for another try.
template <class Call>
bool TryWithRetry(CUnknownObject& object, Call call)
{
    const CString path = object.GetFullName();
    if (path.IsEmpty())
        return false;
    while (!call(path.GetString())) {
        if (FileError(&object) != IDRETRY)
            return false;
    }
    return true;
}

/// Deletes a file even if it is read-only. One that cannot be deleted keeps its attributes.
bool DeleteAnyFile(const char* path)
{
    if (DeleteFileA(path))
        return true;
    DWORD error = GetLastError();
    const DWORD attributes = error == ERROR_ACCESS_DENIED ? GetFileAttributesA(path) : INVALID_FILE_ATTRIBUTES;
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
        SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL)) {
        if (DeleteFileA(path))
            return true;
        error = GetLastError();
        SetFileAttributesA(path, attributes);
    }
    SetLastError(error);
    return false;
}

std::optional<WIN32_FILE_ATTRIBUTE_DATA> QueryEntry(const CString& path)
{
    if (path.IsEmpty())
        return std::nullopt;
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (GetFileAttributesExA(path, GetFileExInfoStandard, &data))
        return data;

    // Files that the system keeps locked, like the paging file, answer to a search only.
    if (GetLastError() != ERROR_SHARING_VIOLATION)
        return std::nullopt;
    WIN32_FIND_DATAA found;
    if (!UniqueFind(FindFirstFileA(path, &found)))
        return std::nullopt;
    return WIN32_FILE_ATTRIBUTE_DATA{found.dwFileAttributes, found.ftCreationTime, found.ftLastAccessTime,
                                     found.ftLastWriteTime,  found.nFileSizeHigh,  found.nFileSizeLow};
}

/// Opens a file or directory without getting in anybody's way.
UniqueFile OpenForQuery(const char* path, DWORD flags = 0)
{
    return UniqueFile(CreateFileA(path, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | flags, nullptr));
}

/// False for a link of Wine's host system, which only has the attribute: removing it would remove what it points to.
bool IsReparsePoint(const char* path)
{
    const UniqueFile link = OpenForQuery(path, FILE_FLAG_OPEN_REPARSE_POINT);
    std::vector<BYTE> data(MAXIMUM_REPARSE_DATA_BUFFER_SIZE);
    DWORD size = 0;
    return link && DeviceIoControl(link.Get(), FSCTL_GET_REPARSE_POINT, nullptr, 0, data.data(),
                                   MAXIMUM_REPARSE_DATA_BUFFER_SIZE, &size, nullptr);
}

/// Opens a file or directory without any right to it, which nobody can be in the way of.
UniqueFile OpenWithoutAccess(const std::wstring& path)
{
    return UniqueFile(CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

std::optional<FileIdentity> IdentityOf(const UniqueFile& file)
{
    BY_HANDLE_FILE_INFORMATION information;
    if (!file || !GetFileInformationByHandle(file.Get(), &information))
        return std::nullopt;
    // Some network file systems give every file the index zero.
    const uint64_t index = JoinHalves(information.nFileIndexHigh, information.nFileIndexLow);
    if (index == 0)
        return std::nullopt;
    return FileIdentity{information.dwVolumeSerialNumber, index};
}

std::optional<FileIdentity> QueryIdentity(const char* path)
{
    return IdentityOf(OpenForQuery(path));
}

/// Where the system finds an open file or directory once it has followed every link, drive letter and share, as
/// "\\?\C:\A\B" or "\\?\UNC\SERVER\SHARE\B", without a backslash at the end. None when the system cannot tell.
std::optional<std::wstring> FinalPathOf(const UniqueFile& file)
{
    if (!file)
        return std::nullopt;
    std::wstring final(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFinalPathNameByHandleW(file.Get(), final.data(), static_cast<DWORD>(final.size()),
                                                       FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0)
            return std::nullopt;
        const bool fits = length < final.size();
        final.resize(length); // without the null, or the room that it needs with it
        if (fits)
            break;
    }
    if (final.ends_with(L'\\'))
        final.pop_back();
    return final;
}

bool EqualsIgnoringCase(std::wstring_view one, std::wstring_view other)
{
    return CompareStringOrdinal(one.data(), static_cast<int>(one.size()), other.data(), static_cast<int>(other.size()),
                                TRUE) == CSTR_EQUAL;
}

std::wstring_view NameIn(std::wstring_view path)
{
    return path.substr(path.find_last_of(L'\\') + 1);
}

/// The name under which its directory lists an entry: a short name such as REPORT~1.DOC gives the long one.
std::wstring ListedName(const std::wstring& path)
{
    WIN32_FIND_DATAW found;
    const UniqueFind search(FindFirstFileW(path.c_str(), &found));
    return search ? found.cFileName : std::wstring(NameIn(path));
}

/// Whether a directory lists an entry under exactly this name, as a file system that tells case does beside another
/// that differs from it only in case.
bool IsListedExactly(const std::wstring& path)
{
    return ListedName(path) == NameIn(path);
}

/// Whether the final path of a file that lies in its own directory names it, and not the file that it links to. The
/// system gives a final path the case that the name has on the medium, as a directory search does; where a file
/// system tells case, a link may point to a name that differs from its own in case alone.
bool IsOwnName(const std::wstring& final, const std::wstring& path, const UniqueFile& file)
{
    const std::wstring_view finalName = NameIn(final);
    if (finalName == NameIn(path))
        return true;
    const std::wstring listed = ListedName(path);
    if (finalName == listed)
        return true;
    if (EqualsIgnoringCase(finalName, listed))
        return !IsListedExactly(path.substr(0, path.size() - NameIn(path).size()) + std::wstring(finalName));
    // A final path drops the dots and blanks at the end of a name, and then names another file, or none.
    const std::wstring_view trimmed = std::wstring_view(listed).substr(0, listed.find_last_not_of(L". ") + 1);
    if (!EqualsIgnoringCase(finalName, trimmed))
        return false;
    const std::optional<FileIdentity> named = IdentityOf(OpenWithoutAccess(final));
    return !named || named != IdentityOf(file);
}

/// Whether the final path of a file's directory and the directory part of the file's own final path name one
/// directory. Where case counts, BOX and box are two; where it does not, the system may spell one differently.
bool IsSameDirectory(std::wstring_view fileDirectory, const std::wstring& directory, const UniqueFile& opened)
{
    if (fileDirectory == directory)
        return true;
    if (!EqualsIgnoringCase(fileDirectory, directory))
        return false;
    const std::optional<FileIdentity> one = IdentityOf(OpenWithoutAccess(std::wstring(fileDirectory)));
    const std::optional<FileIdentity> other = IdentityOf(opened);
    return !one || !other || one == other;
}

/// Whether the object is a link of Wine's host system, which the system follows to what it points to whatever is done
/// to it.
bool IsFollowedLink(CUnknownObject& object, const CString& path)
{
    const bool isLink = object.IsFile() ? IsLinkToFile(path) : object.IsLink();
    return isLink && !IsReparsePoint(path);
}

bool CreateParents(const CUnknownObject& object)
{
    const CYkPathNode* parent = object.GetPathNode()->GetParent();
    return parent && parent->Object()->Create();
}

/// Unlike the system call, the runtime's also notes the directory as the current one of its drive.
bool ChangeDirectory(const CString& path)
{
    if (path.IsEmpty() || !SetCurrentDirectoryA(path))
        return false;
    // The system looks for each drive's current directory in a variable such as "=C:", but leaves it to us to set it.
    if (path[1] == ':')
        SetEnvironmentVariableA('=' + ToUpper(path.Left(2)), path);
    return true;
}

} // namespace

bool IsLinkToFile(const CString& path)
{
    // A plain file lies where its directory lies, under its own name. Comparing it with the final path of its directory
    // spares the guesses about drive letters, shares, prefixes and short names, which the system has resolved for both.
    const std::wstring own = ToWide(path);
    const size_t separator = own.find_last_of(L'\\');
    if (separator == std::wstring::npos)
        return false;
    const UniqueFile file = OpenWithoutAccess(own);
    const std::optional<std::wstring> final = FinalPathOf(file);
    if (!final)
        return false;
    const UniqueFile directoryFile = OpenWithoutAccess(own.substr(0, separator + 1));
    const std::optional<std::wstring> directory = FinalPathOf(directoryFile);
    if (!directory)
        return false;
    const size_t nameStart = final->find_last_of(L'\\') + 1;
    const bool isInDirectory =
        nameStart == directory->size() + 1 &&
        IsSameDirectory(std::wstring_view(*final).substr(0, directory->size()), *directory, directoryFile);
    return !isInDirectory || !IsOwnName(*final, own, file);
}

bool CFileSystemObject::SetAttribute(DWORD attributes)
{
    // Wine would give the attributes to what such a link points to.
    if (const CString path = GetFullName(); !path.IsEmpty() && IsFollowedLink(*this, path)) {
        SetLastError(kErrorLinkAttributes);
        FileError(this);
        return false;
    }
    if (!TryWithRetry(*this, [&](const char* path) { return SetFileAttributesA(path, attributes); }))
        return false;
    FillAttributes(true);
    return true;
}

bool CFileSystemObject::SetModifiedTime(HANDLE handle, const FILETIME& time)
{
    if (!SetFileTime(handle, nullptr, nullptr, &time))
        return false;
    FillAttributes(true);
    return true;
}

void CFileSystemObject::FillAttributes(bool force)
{
    if (!force && (Flags() & kAttributesFilled))
        return;
    SetFlags(Flags() & ~kAttributesFilled);
    if (const auto data = QueryEntry(GetFullName())) {
        SetCachedAttributes(data->dwFileAttributes, JoinHalves(data->nFileSizeHigh, data->nFileSizeLow),
                            data->ftLastWriteTime);
    } else if (!IsFile()) {
        SetSize(0);
        SetTime({});
    }
}

std::optional<FileIdentity> CFileSystemObject::GetIdentity() const
{
    return QueryIdentity(GetPathNode()->GetDisplayPath());
}

bool CFileObject::Create(CreateMode how)
{
    if (Exists())
        return true;
    if (how == CreateMode::ParentsOnly)
        return CreateParents(*this);
    return COpenObject(*this, OpenMode::Create).Close();
}

bool CFileObject::Remove()
{
    // Wine deletes the file that such a link points to, and leaves the link.
    const CString path = GetFullName();
    if (!path.IsEmpty() && IsFollowedLink(*this, path)) {
        SetLastError(kErrorLinkToFile);
        FileError(this);
        return false;
    }
    if (!TryWithRetry(*this, DeleteAnyFile))
        return false;
    GetPathNode()->SetDeleted();
    return true;
}

int CFileObject::Exists()
{
    const auto data = QueryEntry(GetFullName());
    if (!data)
        return 0;
    return (data->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? -1 : 1;
}

HANDLE CFileObject::Open(OpenMode mode)
{
    const DWORD access = mode == OpenMode::Read ? GENERIC_READ : GENERIC_WRITE;
    DWORD creation = OPEN_EXISTING;
    if (mode == OpenMode::Write || mode == OpenMode::Create)
        creation = CREATE_NEW;
    else if (mode == OpenMode::Replace)
        creation = CREATE_ALWAYS;
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE handle = INVALID_HANDLE_VALUE;
    const auto open = [&](const char* path) {
        handle = CreateFileA(path, access, 0, &inheritable, creation, FILE_ATTRIBUTE_NORMAL, nullptr);
        return handle != INVALID_HANDLE_VALUE;
    };
    if (TryWithRetry(*this, open) && creation != OPEN_EXISTING) {
        GetPathNode()->SetDeleted(false);
        SetFlags(Flags() & ~kAttributesFilled);
    }
    return handle;
}

std::optional<DWORD> CFileObject::Read(HANDLE handle, void* buffer, DWORD count)
{
    DWORD read = 0;
    if (!ReadFile(handle, buffer, count, &read, nullptr))
        return std::nullopt;
    return read;
}

DWORD CFileObject::Write(HANDLE handle, const void* buffer, DWORD count)
{
    SetFlags(Flags() & ~kAttributesFilled);
    DWORD written = 0;
    return WriteFile(handle, buffer, count, &written, nullptr) ? written : 0;
}

bool CFileObject::Close(HANDLE handle)
{
    if (CloseHandle(handle))
        return true;
    FileError(this);
    return false;
}

CDirectoryObject::CDirectoryObject(const char* name) : CFileSystemObject(name, obType::Directory)
{
    if (IsParentEntry())
        SetAttrib(FILE_ATTRIBUTE_DIRECTORY);
}

bool CDirectoryObject::Create(CreateMode)
{
    const CString path = GetFullName();
    if (path.IsEmpty())
        return false;
    bool created = CreateDirectoryA(path, nullptr);
    if (!created && GetLastError() == ERROR_PATH_NOT_FOUND)
        created = CreateParents(*this) && CreateDirectoryA(path, nullptr);
    const DWORD error = GetLastError();
    if (!created && !Exists()) {
        SetLastError(error);
        return false;
    }
    GetPathNode()->SetDeleted(false);
    return true;
}

bool CDirectoryObject::Remove()
{
    const CString path = GetFullName();
    if (path.IsEmpty())
        return false;
    if (IsFollowedLink(*this, path)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    if (!RemoveDirectoryA(path))
        return false;
    GetPathNode()->SetDeleted();
    return true;
}

int CDirectoryObject::Exists()
{
    const auto data = QueryEntry(GetFullName());
    return data && (data->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool CDirectoryObject::SetCurrent()
{
    return ChangeDirectory(GetFullName());
}

bool CDiskObject::SetCurrent()
{
    return ChangeDirectory(CString(GetName()) + '\\');
}

bool CDiskObject::SetDrive()
{
    return ChangeDrive(GetName()[0]);
}

std::optional<FileIdentity> CDiskObject::GetIdentity() const
{
    return QueryIdentity(CString(GetName()) + '\\');
}
