#include "FileSystem.h"

#include "PathText.h"
#include "framework/Handle.h"
#include "obj/FileObject.h"

#include <algorithm>
#include <direct.h>

namespace {

constexpr char kAllEntries[] = "*.*";
constexpr wchar_t kLastAscii = 0x7F;

/// The name in the ANSI code page, unless the system would take that text for another name.
std::optional<CString> ExactAnsiName(std::wstring_view name)
{
    // Dots and blanks at the end of a path are dropped before it is opened.
    if (name.empty() || name.back() == L'.' || name.back() == L' ')
        return std::nullopt;
    if (std::ranges::all_of(name, [](wchar_t character) { return character <= kLastAscii; }))
        return std::string(name.begin(), name.end());
    CString ansi = ToAnsi(name);
    if (ToWide(ansi) != name)
        return std::nullopt;
    return ansi;
}

/// A name to show for an entry that cannot be reached. Its question marks make every call on it fail.
CString UnreachableName(std::wstring_view name)
{
    CString shown;
    for (const wchar_t& character : name) {
        const CString ansi = ToAnsi({&character, 1});
        shown += ToWide(ansi) == std::wstring_view(&character, 1) ? ansi : CString('?');
    }
    return shown.Find('?') == CString::kNotFound ? shown + '?' : shown;
}

/// The ANSI searches give a name outside the code page as a look-alike, which may be another file's name.
CString UsableName(const WIN32_FIND_DATAW& found)
{
    const std::wstring_view name = found.cFileName;
    if (name == L"." || name == L"..")
        return ToAnsi(name);
    if (auto exact = ExactAnsiName(name))
        return std::move(*exact);
    if (auto shortName = ExactAnsiName(found.cAlternateFileName))
        return std::move(*shortName);
    return UnreachableName(name);
}

std::unique_ptr<CUnknownObject> MakeObject(const WIN32_FIND_DATAW& found)
{
    const CString name = UsableName(found);
    std::unique_ptr<CUnknownObject> object;
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        object = std::make_unique<CDirectoryObject>(name);
    else
        object = std::make_unique<CFileObject>(name);
    object->SetCachedAttributes(found.dwFileAttributes, JoinHalves(found.nFileSizeHigh, found.nFileSizeLow),
                                found.ftLastWriteTime);
    return object;
}

UniqueFind StartSearch(const CString& directory, const char* pattern, WIN32_FIND_DATAW& first)
{
    const CString path = directory + '\\' + pattern;
    if (path.GetLength() >= MAX_PATH) {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return {};
    }
    return UniqueFind(FindFirstFileW(ToWide(path).c_str(), &first));
}

class CFindFileHandle : public CSearchHandle {
public:
    bool Open(const CString& directory)
    {
        m_search = StartSearch(directory, kAllEntries, m_found);
        // An empty root has not even "." and "..".
        return m_search || GetLastError() == ERROR_FILE_NOT_FOUND || GetLastError() == ERROR_NO_MORE_FILES;
    }

    std::unique_ptr<CUnknownObject> FindNextObject() override
    {
        if (!m_search)
            return nullptr;
        auto object = MakeObject(m_found);
        if (!FindNextFileW(m_search.Get(), &m_found)) {
            if (GetLastError() != ERROR_NO_MORE_FILES)
                SetError(GetLastError());
            m_search.Reset();
        }
        return object;
    }

private:
    UniqueFind m_search;
    WIN32_FIND_DATAW m_found; // The entry to give next, while the search is open.
};

} // namespace

bool ChangeDrive(char letter)
{
    if (!IsDriveLetter(letter)) {
        SetLastError(ERROR_INVALID_DRIVE);
        return false;
    }
    return _chdrive(ToUpper(letter) - 'A' + 1) == 0;
}

std::unique_ptr<CSearchHandle> ListDirectory(const CString& directory)
{
    auto search = std::make_unique<CFindFileHandle>();
    if (!search->Open(directory))
        return nullptr;
    return search;
}

std::unique_ptr<CUnknownObject> FindDirectoryEntry(const CString& directory, const char* name)
{
    WIN32_FIND_DATAW found;
    return StartSearch(directory, name, found) ? MakeObject(found) : nullptr;
}
