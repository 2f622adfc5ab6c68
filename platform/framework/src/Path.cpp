#include "framework/Path.h"

#include "framework/AnsiText.h"

namespace {

constexpr char kDisketteDrive = 'A';

size_t LastElementOffset(std::string_view path)
{
    const size_t separator = FindLastCharacter(path, "\\/:");
    return separator == path.npos ? 0 : separator + 1;
}

/// Runs a system call that fills a buffer and answers the length. Empty, never cut, if the path is too long.
CString AskForPath(auto fill)
{
    char path[MAX_PATH];
    const DWORD length = fill(path, DWORD{MAX_PATH});
    return length > 0 && length < MAX_PATH ? path : "";
}

} // namespace

char DriveLetterOf(std::string_view path)
{
    if (path.size() < kDriveLength || path[1] != ':')
        return '\0';
    const char letter = path.front();
    return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z') ? letter : '\0';
}

CString RootOfDrive(char letter)
{
    return CString(letter) + ":\\";
}

CString LastElement(std::string_view path)
{
    return path.substr(LastElementOffset(path));
}

CString WithoutLastElement(std::string_view path)
{
    return path.substr(0, LastElementOffset(path));
}

CString WithBackslash(std::string_view folder)
{
    return WithoutBackslash(folder) + '\\';
}

CString WithoutBackslash(std::string_view folder)
{
    const bool hasOne = !folder.empty() && FindLastCharacter(folder, "\\") == folder.size() - 1;
    return hasOne ? folder.substr(0, folder.size() - 1) : folder;
}

bool PathExists(const char* path)
{
    return GetFileAttributes(path) != INVALID_FILE_ATTRIBUTES;
}

bool IsFolder(const char* path)
{
    const DWORD attributes = GetFileAttributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsExistingFile(const char* path)
{
    const DWORD attributes = GetFileAttributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<CString> FullPathOf(const char* path)
{
    const CString full =
        AskForPath([=](char* buffer, DWORD size) { return GetFullPathName(path, size, buffer, nullptr); });
    return full.IsEmpty() ? std::nullopt : std::optional(full);
}

CString CurrentDirectory()
{
    return AskForPath([](char* buffer, DWORD size) { return GetCurrentDirectory(size, buffer); });
}

CString CurrentDirectoryOf(char drive)
{
    if (drive != kDisketteDrive) {
        if (const auto directory = FullPathOf(CString(drive) + ':'); directory && IsFolder(*directory))
            return directory->GetLength() > kDriveRootLength ? WithoutBackslash(*directory) : *directory;
    }
    return RootOfDrive(drive);
}

CString TemporaryFolder()
{
    return AskForPath([](char* buffer, DWORD size) { return GetTempPath(size, buffer); });
}

CString WindowsFolder()
{
    return AskForPath(GetWindowsDirectory);
}

CString SystemFolder()
{
    return AskForPath(GetSystemDirectory);
}

CString ProgramPath()
{
    return AskForPath([](char* buffer, DWORD size) { return GetModuleFileName(nullptr, buffer, size); });
}
