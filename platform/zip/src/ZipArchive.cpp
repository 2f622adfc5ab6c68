/*
 * Reads an archive's directory into memory and serves extraction from it. The constructor finds
 * the end record, parses the directory it points to, then works out where each entry ends, because
 * later changes depend on which bytes belong to whom. m_directory keeps the raw bytes, so
 * IsCurrent can tell whether the file is still the one that was read. The file is passed into each
 * call and not kept.
 */
#include "zip/ZipArchive.h"

#include "ZipCodec.h"
#include "ZipRecords.h"

#include <algorithm>

namespace {

constexpr size_t kReadAhead = 1024 * 1024;
// Tools that know nothing of zip64 let the 16-bit count wrap.
constexpr uint64_t kEntryCountModulus = 0x10000;
constexpr size_t kShortComparison = 4096;

} // namespace

ZipArchive::ZipArchive(ByteStore& file) : m_fileSize(file.Size())
{
    ZipEnd end = ReadEndRecords(file, m_fileSize);
    m_origin = end.origin;
    m_directoryStart = end.directoryStart;
    m_commentSize = end.commentSize;
    m_trailer = std::move(end.trailer);
    // Only a hint, held down so that a false count cannot ask for much memory: a stated 70,000
    // entries reserve at most 4,464.
    m_entries.reserve(
        static_cast<size_t>(std::min(end.entryCount, end.directorySize / kDirectoryRecordSize) % kEntryCountModulus));
    ReadDirectory(file, end.directorySize);
    RequireIntact(m_entries.size() % kEntryCountModulus == end.entryCount % kEntryCountModulus);
    MeasureEntries();
    m_tail = m_directoryStart;
    m_savedCount = m_entries.size();
    m_directorySize = m_directory.size();
}

// The stated size is only an upper bound: after an interrupted change it spans a gap (see ParkDirectory).
void ZipArchive::ReadDirectory(ByteStore& file, uint64_t size)
{
    // Loads in growing steps, so a wrong size costs no huge buffer: each step adds at least 1 MiB,
    // or as much as is loaded already, up to the stated size. Answers false when `end` lies beyond
    // that size.
    const auto loadUpTo = [&](size_t end) {
        const size_t loaded = m_directory.size();
        if (end > loaded && end <= size) {
            m_directory.resize(static_cast<size_t>(std::min<uint64_t>(size, end + std::max(kReadAhead, loaded))));
            file.Read(m_directoryStart + loaded, std::span(m_directory).subspan(loaded));
        }
        return end <= size;
    };

    size_t at = 0;
    while (loadUpTo(at + kDirectoryRecordSize)) {
        const size_t recordSize = DirectoryRecordSize(std::span(m_directory).subspan(at, kDirectoryRecordSize));
        if (recordSize == 0)
            break;
        RequireIntact(loadUpTo(at + recordSize));
        ZipEntry& entry = m_entries.emplace_back(ParseDirectoryRecord(std::span(m_directory).subspan(at, recordSize)));
        // Clamped first, so that adding the origin to an absurd offset cannot wrap round.
        entry.start = m_origin + std::min(entry.start, m_fileSize);
        if (!entry.info.name.empty())
            entry.info.name = m_names.Claim(entry.info.directory, std::move(entry.info.name));
        at += recordSize;
    }
    m_directory.resize(at);
}

// An entry is taken to reach up to the next one, which covers a data descriptor of any of its four forms.
void ZipArchive::MeasureEntries()
{
    std::vector<ZipEntry*> lastToFirst;
    for (ZipEntry& entry : m_entries)
        lastToFirst.push_back(&entry);
    // Starts of 0 and 100 with the directory at 250 give ends of 100 and 250 and a prefix of 0
    // bytes.
    std::ranges::sort(lastToFirst, std::greater(), &ZipEntry::start);

    uint64_t next = m_directoryStart;
    for (ZipEntry* entry : lastToFirst) {
        entry->end = next;
        if (entry->start + kLocalHeaderSize + std::min(entry->packedSize, m_fileSize) > next)
            m_entriesOverlap = true;
        next = entry->start;
    }
    m_prefixSize = next;
}

bool ZipArchive::IsCurrent(ByteStore& file, bool thorough) const
{
    if (file.Size() != m_fileSize)
        return false;
    if (m_directory.empty())
        return ReadEndRecords(file, m_fileSize).entryCount == 0;
    // The short check compares only the last 4,096 bytes (of 10,000 it skips 5,904) and also asks
    // the end record where the directory starts.
    const size_t compared = thorough ? m_directory.size() : std::min(m_directory.size(), kShortComparison);
    const size_t skipped = m_directory.size() - compared;
    return std::ranges::equal(file.ReadBlock(m_directoryStart + skipped, compared),
                              ByteSpan(m_directory).subspan(skipped)) &&
           (thorough || ReadEndRecords(file, m_fileSize).directoryStart == m_directoryStart);
}

void ZipArchive::Extract(ByteStore& file, size_t index, ByteStore& target) const
{
    UnpackData(m_entries[index], file, DataStartOf(file, index), target);
}

uint64_t ZipArchive::DataStartOf(ByteStore& file, size_t index) const
{
    const ZipEntry& entry = m_entries[index];
    if (entry.flags & kFlagEncrypted)
        throw StoreError{ERROR_FILE_ENCRYPTED};
    if (entry.method != kMethodStored && entry.method != kMethodDeflated)
        throw StoreError{ERROR_UNSUPPORTED_TYPE};
    RequireIntact(entry.start + kLocalHeaderSize <= m_fileSize);
    const uint64_t dataStart = FindEntryData(file, entry);
    // Subtracting after the first test keeps a huge packedSize from overflowing a sum.
    RequireIntact(dataStart <= m_fileSize && entry.packedSize <= m_fileSize - dataStart);
    return dataStart;
}
