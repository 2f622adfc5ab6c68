#pragma once

#include "search/FoundFileTable.h"
#include "search/SearchCriteria.h"

#include <atomic>
#include <functional>

/// One search through folders. It runs on any thread, and any other may stop it.
class YK_PANEL_API CFileSearch {
public:
    /// What the search tells, on its own thread. Either may be left empty.
    struct Reports {
        std::function<void(const CFoundFileRecord&)> found;
        /// The folder being read, about four times a second.
        std::function<void(const CString& folder)> progress;
    };

    explicit CFileSearch(std::vector<CSearchCriteria> criteria) : m_criteria(std::move(criteria)) {}

    /// Searches each location of each of the criteria in turn. Links to directories are not entered; folders that
    /// cannot be read and paths that are too long are passed over.
    void Run(Reports reports = {});
    /// Makes `Run` return after the entry that it is at.
    void Stop() { m_stop = true; }

    /// Not to be walked before `Run` has returned.
    const CFoundFileTable& GetTable() const { return m_table; }

private:
    void ScanDirectory(const CString& folder, const CSearchCriteria& criteria);
    void ScanEntry(const WIN32_FIND_DATAW& entry, const CString& folder, const CSearchCriteria& criteria);
    void ReportProgress(const CString& folder);

    std::vector<CSearchCriteria> m_criteria;
    CFoundFileTable m_table;
    Reports m_reports;
    ULONGLONG m_nextProgress = 0;
    std::atomic<bool> m_stop = false;
};
