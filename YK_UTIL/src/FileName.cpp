/*
 * Keeps a path shorter than MAX_PATH and takes it apart, extends it and compares it. Assignment,
 * AppendName, ReplaceName and ReplaceExt all write through ReplaceFrom, which checks the length
 * and maintains m_valid. Once a change does not fit, the text is empty and later changes fail too,
 * until a new assignment sets m_valid again. The constructors from text go through that
 * assignment.
 */
#include "util/FileName.h"

#include "framework/AnsiText.h"
#include "framework/Path.h"

#include <cstring>

namespace {

constexpr size_t kNone = std::string_view::npos;
constexpr std::string_view kUncPrefix = "\\\\";

size_t NameOffset(std::string_view path)
{
    const size_t separator = FindLastCharacter(path, "\\:");
    return separator == kNone ? 0 : separator + 1;
}

size_t FindBackslash(std::string_view path, size_t from)
{
    // Steps by whole characters, so that a trail byte equal to a backslash is not taken for a
    // separator.
    for (size_t at = from; at < path.size(); at += CharacterSize(path.substr(at))) {
        if (path[at] == '\\')
            return at;
    }
    return kNone;
}

/// The offset of the backslash after the server's name; kNone for anything but a UNC path.
size_t FindServerEnd(std::string_view path)
{
    return path.starts_with(kUncPrefix) ? FindBackslash(path, kUncPrefix.size()) : kNone;
}

CString RootOf(std::string_view path)
{
    const size_t serverEnd = FindServerEnd(path);
    // \\SERVER\SHARE\DIR has its server end at 8 and the next backslash at 14, which gives
    // \\SERVER\SHARE. Without that next backslash the whole text is the root.
    if (serverEnd != kNone)
        return path.substr(0, FindBackslash(path, serverEnd + 1));
    return RootOfDrive(path.front());
}

} // namespace

CFileName::CFileName(const char* path)
{
    *this = path;
}

CFileName::CFileName(const char* path, const char* name) : CFileName(path)
{
    AppendName(name);
}

CFileName& CFileName::operator=(const char* path)
{
    // Must come first: ReplaceFrom refuses to write while m_valid is false.
    m_valid = true;
    ReplaceFrom(0, path);
    MakeUpper();
    return *this;
}

CFileName CFileName::BesideProgram(const char* name)
{
    CFileName path(ProgramPath());
    path.ReplaceName(name);
    return path;
}

const char* CFileName::FindName() const
{
    return m_text + NameOffset(m_text);
}

const char* CFileName::GetExtension() const
{
    const char* dot = std::strrchr(m_text, '.');
    return dot ? dot : m_text + std::strlen(m_text);
}

void CFileName::GetPath(CString& path) const
{
    size_t end = IsRoot() ? kDriveRootLength : FindLastCharacter(m_text, "\\");
    if (end == kNone)
        end = FindLastCharacter(m_text, ":");
    path = CString(m_text, end == kNone ? 0 : end);
}

bool CFileName::AppendName(const char* name)
{
    const size_t length = std::strlen(m_text);
    const bool needsSeparator = length > 0 && FindLastCharacter(m_text, "\\") != length - 1;
    // Directories in `name` are dropped: C:\A with D:\X\B.TXT becomes C:\A\B.TXT.
    const bool fits = ReplaceFrom(length, std::string(needsSeparator ? "\\" : "") + (name + NameOffset(name)));
    MakeUpper();
    return fits;
}

void CFileName::RemoveName()
{
    m_text[NameOffset(m_text)] = '\0';
}

bool CFileName::ReplaceName(const char* name)
{
    const std::string copy = name; // It may point into our own text.
    RemoveName();
    return AppendName(copy.c_str());
}

bool CFileName::ReplaceExt(const char* extension)
{
    // Without a dot, GetExtension points at the terminator, so the new extension is appended.
    return ReplaceFrom(static_cast<size_t>(GetExtension() - m_text), std::string(".") + extension);
}

bool CFileName::IsRoot() const
{
    const std::string_view text = m_text;
    return text.size() == kDriveRootLength && text.find(":\\") != kNone;
}

bool CFileName::IsUnc() const
{
    return FindServerEnd(m_text) != kNone;
}

bool CFileName::ReturnRoot(char* root) const
{
    root[0] = '\0';
    if (!m_valid)
        return false;

    const CString path = DriveLetterOf(m_text) || IsUnc() ? m_text : CurrentDirectory();
    // RootOf reads the first character, so an empty path must not reach it.
    if (path.IsEmpty())
        return false;
    std::strcpy(root, RootOf(path));
    return true;
}

bool CFileName::HasSameRoot(const char* other) const
{
    char root[MAX_PATH];
    char otherRoot[MAX_PATH];
    return ReturnRoot(root) && CFileName(other).ReturnRoot(otherRoot) && EqualsNoCase(root, otherRoot);
}

bool CFileName::IsLowerThan(const CFileName& other) const
{
    // The added backslash keeps C:\AB from counting as lower than C:\A.
    return m_valid && StartsWithNoCase(other.m_text, CString(m_text) + '\\');
}

bool CFileName::GetTemporaryFileName(CString& path) const
{
    path.Empty();
    const CString folder = TemporaryFolder();
    char file[MAX_PATH];
    // The 0 lets Windows pick a unique name and create the file, so on success it already exists
    // and is left to the caller.
    if (folder.IsEmpty() || !GetTempFileNameA(folder, m_text, 0, file))
        return false;
    path = file;
    return true;
}

bool CFileName::ReplaceFrom(size_t offset, std::string_view tail)
{
    // The strict comparison leaves room for the terminator: with a MAX_PATH of 260, at most 259
    // bytes of text fit.
    m_valid = m_valid && offset + tail.size() < MAX_PATH;
    if (!m_valid) {
        m_text[0] = '\0';
        return false;
    }
    std::memmove(m_text + offset, tail.data(), tail.size());
    m_text[offset + tail.size()] = '\0';
    return true;
}

void CFileName::MakeUpper()
{
    CharUpperBuffA(m_text, static_cast<DWORD>(std::strlen(m_text)));
}
