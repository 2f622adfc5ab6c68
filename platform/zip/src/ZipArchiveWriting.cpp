#include "zip/ZipArchive.h"

#include "ZipCodec.h"
#include "ZipNames.h"
#include "ZipRecords.h"

#include <algorithm>

namespace {

constexpr uint64_t kSectorSize = 512;

void Append(Bytes& bytes, ByteSpan more)
{
    bytes.insert(bytes.end(), more.begin(), more.end());
}

size_t CountSharedElements(std::span<const std::string_view> foldedElements, std::string_view directory)
{
    const std::string folded = FoldName(directory);
    const auto elements = SplitEntryPath(folded);
    return std::ranges::mismatch(foldedElements, elements).in1 - foldedElements.begin();
}

std::wstring WidenNewName(std::string_view name)
{
    if (!IsSafeName(name))
        throw StoreError{ERROR_INVALID_NAME};
    return DecodeText(name, CP_ACP);
}

/// The stored spelling of as many leading elements of `directory` as the archive has already.
std::vector<std::wstring_view> FindStoredElements(std::span<const ZipEntry> entries, std::string_view directory)
{
    const std::string folded = FoldName(directory);
    const auto wanted = SplitEntryPath(folded);
    std::vector<std::wstring_view> best;
    std::string_view previous;
    // From the back, where the last file that went into this directory is.
    for (auto entry = entries.rbegin(); entry != entries.rend() && best.size() < wanted.size(); ++entry) {
        if (std::exchange(previous, entry->info.directory) == entry->info.directory)
            continue;
        const size_t shared = CountSharedElements(wanted, entry->info.directory);
        if (shared > best.size()) {
            best = SplitStoredName(entry->storedName);
            best.resize(shared);
        }
    }
    best.erase(std::ranges::find(best, L".."), best.end());
    return best;
}

} // namespace

void ZipArchive::WriteEmpty(ByteStore& file)
{
    file.Write(0, MakeEndRecord(0, 0, 0, 0));
}

void ZipArchive::Add(ByteStore& file, ZipEntryInfo info, ByteStore& source, ZipMethod method, ByteStore& spool)
{
    if (!info.name.empty() && m_names.Contains(info.directory, info.name))
        throw StoreError{ERROR_FILE_EXISTS};
    info.size = source.Size();
    if (info.size > kLargestField)
        throw StoreError{ERROR_FILE_TOO_LARGE};

    ZipEntry entry;
    entry.storedName = StoredNameFor(info);
    entry.info = std::move(info);
    PackData(entry, source, method, spool);
    entry.start = m_directoryStart;
    entry.record = MakeDirectoryRecord(entry, entry.start - m_origin);

    Change change{.header = MakeLocalHeader(entry),
                  .data = entry.method == kMethodStored ? &source : &spool,
                  .dataSize = entry.packedSize,
                  .directory = {},
                  .entryCount = m_entries.size() + 1};
    change.directory.reserve(m_directory.size() + entry.record.size());
    Append(change.directory, m_directory);
    Append(change.directory, entry.record);
    Commit(file, std::move(change));

    entry.end = m_directoryStart;
    if (!entry.info.name.empty())
        m_names.Claim(entry.info.directory, entry.info.name);
    m_entries.push_back(std::move(entry));
}

// Directories are shown in upper case, so a new entry follows the archive's spelling and not the caller's: other
// systems would see two directories.
std::wstring ZipArchive::StoredNameFor(const ZipEntryInfo& info) const
{
    const auto elements = SplitEntryPath(info.directory);
    const auto stored = FindStoredElements(m_entries, info.directory);
    std::wstring name;
    for (size_t i = 0; i < elements.size(); ++i)
        name.append(i < stored.size() ? std::wstring(stored[i]) : WidenNewName(elements[i])).push_back(L'/');
    return info.name.empty() && !name.empty() ? name : name + WidenNewName(info.name);
}

void ZipArchive::Delete(ByteStore& file, size_t index)
{
    const ZipEntry& doomed = m_entries[index];
    Change change;
    change.entryCount = m_entries.size() - 1;
    change.directory.reserve(m_directory.size());
    for (const ZipEntry& entry : m_entries) {
        if (&entry != &doomed)
            Append(change.directory, entry.record);
    }
    Commit(file, std::move(change));

    m_names.Release(doomed.info.directory, doomed.info.name);
    m_entries.erase(m_entries.begin() + index);
}

ZipArchive ZipArchive::Pack(ByteStore& file, ByteStore& target) const
{
    RequireIntact(!m_entriesOverlap && IsCurrent(file));
    ZipArchive packed = *this;
    std::vector<ZipEntry*> firstToLast;
    for (ZipEntry& entry : packed.m_entries)
        firstToLast.push_back(&entry);
    std::ranges::sort(firstToLast, {}, &ZipEntry::start);

    file.CopyTo(0, m_prefixSize, target, 0);
    uint64_t at = m_prefixSize;
    for (ZipEntry* entry : firstToLast) {
        const uint64_t size = entry->end - entry->start;
        file.CopyTo(entry->start, size, target, at);
        SetHeaderOffset(*entry, at - m_origin);
        entry->start = at;
        entry->end = at += size;
    }

    packed.m_directory.clear();
    for (const ZipEntry& entry : packed.m_entries)
        Append(packed.m_directory, entry.record);
    const auto end = EndRecord(at, m_directory.size(), m_entries.size());
    target.Write(at, packed.m_directory);
    target.Write(at + m_directory.size(), end);
    packed.m_directoryStart = at;
    packed.m_fileSize = at + m_directory.size() + end.size();
    return packed;
}

Bytes ZipArchive::EndRecord(uint64_t directoryStart, uint64_t directorySize, size_t entryCount) const
{
    auto record = MakeEndRecord(directoryStart - m_origin, directorySize, entryCount, m_commentSize);
    Append(record, m_trailer);
    return record;
}

// Readers go by the last end record of the file. So a copy of the old directory is parked beyond all that the change
// will write, and the change takes effect in one step, when that copy is cut off.
void ZipArchive::Commit(ByteStore& file, Change change)
{
    RequireIntact(!m_entriesOverlap && IsCurrent(file));
    const uint64_t dataStart = m_directoryStart + change.header.size();
    const uint64_t directoryStart = dataStart + change.dataSize;
    const auto end = EndRecord(directoryStart, change.directory.size(), change.entryCount);
    const uint64_t newSize = directoryStart + change.directory.size() + end.size();
    // Within one sector, the parked end record is written whole or not at all.
    const uint64_t parkedEnd =
        (std::max(newSize, m_fileSize) + m_directory.size()) / kSectorSize * kSectorSize + kSectorSize;
    const uint64_t oldEnd = m_directoryStart + m_directory.size();
    const auto oldEndRecords =
        file.ReadBlock(oldEnd, static_cast<size_t>(std::clamp(newSize, oldEnd, m_fileSize) - oldEnd));

    bool isOverwriting = false;
    try {
        ParkDirectory(file, parkedEnd);
        isOverwriting = true;
        file.Write(m_directoryStart, change.header);
        if (change.data)
            change.data->CopyTo(0, change.dataSize, file, dataStart);
        file.Write(directoryStart, change.directory);
        file.Write(newSize - end.size(), end);
        file.Resize(newSize);
    } catch (...) {
        // Should this fail as well, the parked directory stays in force.
        CatchStoreError([&] {
            if (isOverwriting) {
                file.Write(m_directoryStart, m_directory);
                file.Write(oldEnd, oldEndRecords);
            }
            if (file.Size() != m_fileSize)
                file.Resize(m_fileSize);
        });
        throw;
    }
    m_directory = std::move(change.directory);
    m_directoryStart = directoryStart;
    m_fileSize = newSize;
}

// A long write can be cut short, and would leave a file without an end record. So the end record goes first, for now
// pointing to the directory where it is, with a size that spans the gap.
void ZipArchive::ParkDirectory(ByteStore& file, uint64_t endRecordStart) const
{
    const uint64_t parkedStart = endRecordStart - m_directory.size();
    file.Write(endRecordStart, EndRecord(m_directoryStart, endRecordStart - m_directoryStart, m_entries.size()));
    file.Write(parkedStart, m_directory);
    file.Write(endRecordStart, EndRecord(parkedStart, m_directory.size(), m_entries.size()));
}
