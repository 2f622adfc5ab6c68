#pragma once

#include "zip/Zip.h"

#include <deque>
#include <string_view>
#include <unordered_map>
#include <vector>

/// The flat list of an archive's entries, arranged as directories. Names are compared literally, without case.
class ZipTree {
public:
    /// Stays with an entry when its index changes; ids rise in the order of the archive.
    using EntryId = size_t;

    struct Folder {
        Folder* parent = nullptr;
        std::string name; ///< as the first entry below it spells it
        EntryId firstId = 0;
        WORD dosDate = 0; ///< with the time, that of the first entry below it
        WORD dosTime = 0;
        std::unordered_map<std::string, Folder*> folders;
        std::unordered_map<std::string, EntryId> files;
        std::vector<EntryId> ownEntries;

        bool HasContents() const { return !folders.empty() || !files.empty(); }
    };

    /// Notes the archive's next entry.
    void Append(const ZipEntryInfo& info);
    void Erase(size_t index, const ZipEntryInfo& info);

    size_t GetCount() const { return m_ids.size(); }
    size_t IndexOf(EntryId id) const;
    Folder* FindFolder(std::string_view directory);
    const EntryId* FindFile(std::string_view directory, std::string_view name);

private:
    std::deque<Folder> m_folders{1}; ///< the root first
    std::vector<EntryId> m_ids;      ///< by index
    EntryId m_nextId = 0;
};
