#include "framework/ReplacementFile.h"

#include <atomic>

namespace {

using Action = CFileException::Action;

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
constexpr DWORD kLongestPath = 32768;

bool Exists(const std::wstring& path)
{
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool IsReplaceable(DWORD attributes)
{
    return attributes == INVALID_FILE_ATTRIBUTES ||
           !(attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY));
}

/// The full path of the file itself, so that a link stays a link and a file named by its short name keeps the long one.
std::wstring Resolve(const CString& path)
{
    std::wstring resolved(kLongestPath, L'\0');
    const UniqueFile file(::CreateFileA(path, FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr));
    DWORD length = file ? ::GetFinalPathNameByHandleW(file.Get(), resolved.data(), kLongestPath, 0) : 0;
    if (length == 0)
        length = ::GetFullPathNameW(ToWide(path).c_str(), kLongestPath, resolved.data(), nullptr);
    return resolved.substr(0, length < kLongestPath ? length : 0);
}

/// A name of the 8.3 kind that is free in the folder of a file.
std::wstring FreeNameBeside(const std::wstring& path)
{
    static std::atomic<WORD> serial;
    const std::wstring folder = path.substr(0, path.rfind(L'\\') + 1);
    for (;;) {
        const std::wstring name =
            folder + ToWide(FormatText("~%03X%04X.tmp", LOBYTE(::GetCurrentProcessId()), ++serial));
        if (!Exists(name))
            return name;
    }
}

} // namespace

CReplacementFile::CReplacementFile(const CString& target) : m_target(Resolve(target))
{
    if (m_target.empty())
        throw CFileException(Action::Create, target, ERROR_INVALID_NAME);
    if (!IsReplaceable(::GetFileAttributesW(m_target.c_str())))
        throw CFileException(Action::Replace, target, ERROR_ACCESS_DENIED);

    m_temporary = FreeNameBeside(m_target);
    UniqueFile file(::CreateFileW(m_temporary.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (const DWORD error = ::GetLastError(); !file)
        throw CFileException(Action::Create, target, error);
    Attach(std::move(file), target);
}

CReplacementFile::~CReplacementFile()
{
    const DWORD error = ::GetLastError();
    Attach(UniqueFile(), CString());
    if (!m_temporary.empty())
        ::DeleteFileW(m_temporary.c_str());
    ::SetLastError(error);
}

void CReplacementFile::Commit()
{
    if (GetWriteError() != ERROR_SUCCESS)
        throw CFileException(Action::Write, GetFilePath(), GetWriteError());
    if (IsOpen())
        Flush();
    Close();

    if (Exists(m_target)) {
        TakeOverProperties();
        Exchange();
    } else if (!::MoveFileExW(m_temporary.c_str(), m_target.c_str(), MOVEFILE_WRITE_THROUGH)) {
        Fail(Action::Create);
    }
    m_temporary.clear();
}

void CReplacementFile::TakeOverProperties()
{
    // Renaming asks for less than writing does: opening the old file refuses whatever writing into it would.
    const UniqueFile old(::CreateFileW(m_target.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!old)
        Fail(Action::Replace);
    if (const DWORD kept = ::GetFileAttributesW(m_target.c_str()) & kKeptAttributes)
        ::SetFileAttributesW(m_temporary.c_str(), kept | FILE_ATTRIBUTE_ARCHIVE);
}

void CReplacementFile::Exchange()
{
    // ReplaceFile carries over permissions, streams and the creation time. Without a backup name, it may fail after
    // having deleted the old file.
    const std::wstring backup = FreeNameBeside(m_target);
    if (::ReplaceFileW(m_target.c_str(), m_temporary.c_str(), backup.c_str(), REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                       nullptr)) {
        ::DeleteFileW(backup.c_str());
        return;
    }
    const DWORD error = ::GetLastError();
    ::MoveFileExW(backup.c_str(), m_target.c_str(), MOVEFILE_WRITE_THROUGH);
    throw CFileException(Action::Replace, GetFilePath(), error);
}
