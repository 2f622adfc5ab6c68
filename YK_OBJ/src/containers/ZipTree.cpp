#include "containers/ZipTree.h"

#include "framework/EntryName.h"

#include <algorithm>

void ZipTree::Append(const ZipEntryInfo& info)
{
    const EntryId id = m_ids.emplace_back(m_nextId++);
    CZipDirEntry* folder = &m_folders.front();
    size_t level = 0;
    for (const std::string_view element : SplitEntryPath(info.directory)) {
        const auto [child, isNew] = folder->folders.try_emplace(FoldName(element));
        if (isNew) {
            const std::wstring realName = level < info.realNames.size() ? info.realNames[level] : std::wstring();
            child->second = &m_folders.emplace_back(
                CZipDirEntry{folder, std::string(element), realName, id, info.dosDate, info.dosTime});
        }
        folder = child->second;
        ++level;
    }
    if (info.name.empty())
        folder->ownEntries.push_back(id);
    else
        folder->files.emplace(FoldName(info.name), id);
}

void ZipTree::Erase(size_t index, const ZipEntryInfo& info)
{
    CZipDirEntry* folder = FindFolder(info.directory);
    if (info.name.empty())
        std::erase(folder->ownEntries, m_ids[index]);
    else
        folder->files.erase(FoldName(info.name));
    m_ids.erase(m_ids.begin() + index);
    // A directory lives only through its entries.
    for (; folder->parent && !folder->HasContents() && folder->ownEntries.empty(); folder = folder->parent)
        folder->parent->folders.erase(FoldName(folder->name));
}

size_t ZipTree::IndexOf(EntryId id) const
{
    return std::ranges::lower_bound(m_ids, id) - m_ids.begin();
}

CZipDirEntry* ZipTree::FindFolder(std::string_view directory)
{
    CZipDirEntry* folder = &m_folders.front();
    for (const std::string_view element : SplitEntryPath(directory)) {
        const auto child = folder->folders.find(FoldName(element));
        if (child == folder->folders.end())
            return nullptr;
        folder = child->second;
    }
    return folder;
}

const ZipTree::EntryId* ZipTree::FindFile(std::string_view directory, std::string_view name)
{
    const CZipDirEntry* folder = FindFolder(directory);
    if (!folder)
        return nullptr;
    const auto file = folder->files.find(FoldName(name));
    return file == folder->files.end() ? nullptr : &file->second;
}
