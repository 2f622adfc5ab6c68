#include "obj/DirectoryReader.h"

#include "framework/EntryName.h"

#include <algorithm>
#include <optional>

namespace {

constexpr wchar_t kLastAscii = 0x7F;

std::optional<CString> LosslessAnsi(std::wstring_view text)
{
    if (std::ranges::all_of(text, [](wchar_t character) { return character <= kLastAscii; }))
        return std::string(text.begin(), text.end());
    return EncodeText(text, CP_ACP);
}

/// The name in the ANSI code page, unless the system would take that text for another name.
std::optional<CString> ExactAnsiName(std::wstring_view name)
{
    // Dots and blanks at the end of a path are dropped before it is opened.
    if (name.empty() || name.back() == L'.' || name.back() == L' ')
        return std::nullopt;
    return LosslessAnsi(name);
}

} // namespace

CDirectoryReader::CDirectoryReader(const CString& directory, const char* pattern)
{
    const CString path = directory + '\\' + pattern;
    if (path.GetLength() < MAX_PATH)
        m_search.Reset(FindFirstFileW(ToWide(path).c_str(), &m_found));
    else
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
    if (!m_search)
        End();
}

const WIN32_FIND_DATAW* CDirectoryReader::Next()
{
    if (m_search && std::exchange(m_started, true) && !FindNextFileW(m_search.Get(), &m_found))
        End();
    return m_search ? &m_found : nullptr;
}

void CDirectoryReader::End()
{
    // An empty root has not even "." and "..".
    const DWORD error = GetLastError();
    if (error != ERROR_NO_MORE_FILES && (m_started || error != ERROR_FILE_NOT_FOUND))
        m_error = error;
    m_search.Reset();
}

bool IsOwnNameUsable(const WIN32_FIND_DATAW& found)
{
    const std::wstring_view name = found.cFileName;
    return name == L"." || name == L".." || ExactAnsiName(name);
}

CString UsableName(const WIN32_FIND_DATAW& found)
{
    const std::wstring_view name = found.cFileName;
    if (name == L"." || name == L"..")
        return ToAnsi(name);
    if (auto exact = ExactAnsiName(name))
        return std::move(*exact);
    if (auto shortName = ExactAnsiName(found.cAlternateFileName))
        return std::move(*shortName);
    const CString shown = ApproximateName(name);
    return shown.Find('?') == CString::kNotFound ? shown + '?' : shown;
}

CString ApproximateName(std::wstring_view name)
{
    if (auto whole = LosslessAnsi(name))
        return std::move(*whole);
    CString shown;
    for (const wchar_t& character : name)
        shown += LosslessAnsi({&character, 1}).value_or("?");
    return shown;
}
