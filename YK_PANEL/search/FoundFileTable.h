#pragma once

#include "PanelApi.h"
#include "framework/String.h"

#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <unordered_map>

/// One found file.
struct CFoundFileRecord {
    CString GetFullPath() const { return folder + '\\' + name; }

    /// Without a backslash at its end, even for a root.
    CString folder;
    /// The name by which the file is reached; see UsableName.
    CString name;
    uint64_t size = 0;
    FILETIME lastWrite{};
    DWORD attributes = 0;
    /// Whether another folder has a found file of exactly this name. Final only when the search has ended.
    bool duplicate = false;
};

/// The files that one search has found, each once.
///
/// A record never moves, and only its `duplicate` flag changes. So the rest of it may be read, by whoever has been
/// given its address, while another thread adds more.
class YK_PANEL_API CFoundFileTable {
public:
    /// Null when the file is in the table already.
    const CFoundFileRecord* Add(const WIN32_FIND_DATAW& file, const CString& folder);

    /// In the order of their finding.
    const std::deque<CFoundFileRecord>& GetRecords() const { return m_records; }

private:
    std::deque<CFoundFileRecord> m_records;
    std::unordered_map<std::wstring, size_t> m_firstOfName;
    /// The later files of a name: the index of its first record, and their folder in upper case.
    std::set<std::pair<size_t, CString>> m_namesakes;
};
