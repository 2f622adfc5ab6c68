#pragma once

#include "zip/Zip.h"

#include <deque>
#include <string_view>
#include <unordered_map>
#include <vector>

/// A directory of an archive, made up of the entries below it; the root is one too.
struct CZipDirEntry {
    CZipDirEntry* parent = nullptr;
    std::string name;      ///< as the first entry below it spells it
    std::wstring realName; ///< the same, where the code page lacks a character of it (ZipEntryInfo::realNames)
    size_t firstId = 0;    ///< of the first entry below it, as ZipTree numbers them
    WORD dosDate = 0;      ///< with the time, that of the first entry below it
    WORD dosTime = 0;
    std::unordered_map<std::string, CZipDirEntry*> folders;
    std::unordered_map<std::string, size_t> files; ///< ids, as ZipTree numbers them
    std::vector<size_t> ownEntries;                ///< ids of the directory's own entries

    bool HasContents() const { return !folders.empty() || !files.empty(); }
};

/// The flat list of an archive's entries, arranged as directories. Names are compared literally, without case.
class ZipTree {
public:
    /// Stays with an entry when its index changes; ids rise in the order of the archive.
    using EntryId = size_t;

    /// Notes the archive's next entry.
    void Append(const ZipEntryInfo& info);
    void Erase(size_t index, const ZipEntryInfo& info);

    size_t GetCount() const { return m_ids.size(); }
    size_t IndexOf(EntryId id) const;
    CZipDirEntry* FindFolder(std::string_view directory);
    const EntryId* FindFile(std::string_view directory, std::string_view name);

private:
    std::deque<CZipDirEntry> m_folders{1}; ///< the root first
    std::vector<EntryId> m_ids;            ///< by index
    EntryId m_nextId = 0;
};
