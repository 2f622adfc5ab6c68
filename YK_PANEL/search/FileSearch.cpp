/*
 * Walks folders depth-first on the caller's thread and gathers the matching files in one table.
 * Run goes through criteria and locations, ScanDirectory reads one folder, and ScanEntry either
 * descends into a subfolder or tests and records a file. Once m_stop is set nothing here clears
 * it, so a stopped object finds nothing more.
 */
#include "search/FileSearch.h"

#include "framework/Path.h"
#include "obj/DirectoryReader.h"
#include "obj/FileObject.h"

namespace {

constexpr ULONGLONG kProgressInterval = 250;

bool IsRealSubfolder(const WIN32_FIND_DATAW& directory)
{
    const std::wstring_view name = directory.cFileName;
    // A link to a folder above it could make the walk go round without end.
    return name != L"." && name != L".." && !(directory.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

} // namespace

void CFileSearch::Run(Reports reports)
{
    m_reports = std::move(reports);
    m_nextProgress = GetTickCount64() + kProgressInterval;
    for (const CSearchCriteria& criteria : m_criteria) {
        for (const CString& location : criteria.locations) {
            if (m_stop)
                return;
            if (const std::optional<CString> folder = FullPathOf(location))
                ScanDirectory(WithoutBackslash(*folder), criteria);
        }
    }
}

void CFileSearch::ScanDirectory(const CString& folder, const CSearchCriteria& criteria)
{
    CDirectoryReader reader(folder);
    for (const WIN32_FIND_DATAW* entry = reader.Next(); entry && !m_stop; entry = reader.Next()) {
        ReportProgress(folder);
        ScanEntry(*entry, folder, criteria);
    }
}

void CFileSearch::ScanEntry(const WIN32_FIND_DATAW& entry, const CString& folder, const CSearchCriteria& criteria)
{
    const auto path = [&] { return folder + '\\' + UsableName(entry); };
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        if (criteria.includeSubfolders && IsRealSubfolder(entry))
            ScanDirectory(path(), criteria);
    } else if (criteria.Match(entry, folder) && path().GetLength() < MAX_PATH &&
               !(criteria.skipsLinksToFiles && IsLinkToFile(path()))) {
        // Null means that an earlier location or criteria has already yielded the file, so it is
        // not reported twice.
        const CFoundFileRecord* record = m_table.Add(entry, folder);
        if (record && m_reports.found)
            m_reports.found(*record);
    }
}

void CFileSearch::ReportProgress(const CString& folder)
{
    const ULONGLONG now = GetTickCount64();
    // The first report is due 250 ms after the start, so a shorter search makes none.
    if (m_reports.progress && now >= m_nextProgress) {
        m_nextProgress = now + kProgressInterval;
        m_reports.progress(folder);
    }
}
