/*
 * Changes an archive in place, keeping one directory in force on file until its successor is
 * complete: new bytes go to m_tail, the end of the entry data, while a copy of the old directory
 * stands parked behind them. Add and Delete go through Commit when they save at once; deferred
 * changes leave the directory on file behind m_entries until Save writes it anew. An entry of
 * unknown size passes through BeginAdd, WriteAdded and then FinishAdd or AbandonAdd, with no other
 * change in between, since its place is fixed at the start. Pack copies the entries into another
 * store.
 */
#include "zip/ZipArchive.h"

#include "ZipCodec.h"
#include "ZipNames.h"
#include "ZipRecords.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace {

constexpr uint64_t kSectorSize = 512;

/// Within one sector, a parked end record is written whole or not at all.
uint64_t SectorAfter(uint64_t offset)
{
    // Strictly beyond the offset: 1,000 gives 1,024, and 1,024 gives 1,536.
    return offset / kSectorSize * kSectorSize + kSectorSize;
}

/// The bytes of a store from an offset on.
class WindowStore final : public ByteStore {
public:
    // Lets the packers count from 0 while their bytes land behind a local header. The store is
    // borrowed and must outlive the window.
    WindowStore(ByteStore& store, uint64_t start) : m_store(store), m_start(start) {}

    uint64_t Size() override { return m_store.Size() - m_start; }
    void Read(uint64_t offset, std::span<uint8_t> bytes) override { m_store.Read(m_start + offset, bytes); }
    void Write(uint64_t offset, ByteSpan bytes) override { m_store.Write(m_start + offset, bytes); }
    void Resize(uint64_t size) override { m_store.Resize(m_start + size); }

private:
    ByteStore& m_store;
    uint64_t m_start;
};

void Append(Bytes& bytes, ByteSpan more)
{
    bytes.insert(bytes.end(), more.begin(), more.end());
}

size_t CountSharedElements(std::span<const std::string_view> foldedElements, std::string_view directory)
{
    // The elements point into this copy, which ends with the call, so the answer is a number and
    // not views. Elements a, b, c against a, b, d give 2.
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
            // The views point into the entry's storedName, so they hold only until m_entries
            // changes.
            best = SplitStoredName(entry->storedName);
            best.resize(shared);
        }
    }
    // From a stored `..` on, nothing is reused; those elements then have to pass the check in
    // WidenNewName.
    best.erase(std::ranges::find(best, L".."), best.end());
    return best;
}

} // namespace

// For steps that leave the file in an unknown state when they fail. No real file has the size set
// here, so IsCurrent then answers false, and Commit and Pack refuse to go on.
template <typename Action>
void ZipArchive::Unsettled(Action action)
{
    try {
        action();
    } catch (...) {
        m_fileSize = std::numeric_limits<uint64_t>::max();
        throw;
    }
}

void ZipArchive::WriteEmpty(ByteStore& file)
{
    file.Write(0, MakeEndRecord(0, 0, 0, 0));
}

void ZipArchive::Add(ByteStore& file, ZipEntryInfo info, ByteStore& source, ZipMethod method, ByteStore& spool,
                     bool save)
{
    if (!info.name.empty() && m_names.Contains(info.directory, info.name))
        throw StoreError{ERROR_FILE_EXISTS};
    info.size = source.Size();
    if (info.size > kLargestField)
        throw StoreError{ERROR_FILE_TOO_LARGE};

    ZipEntry entry;
    entry.storedName = StoredNameFor(info);
    entry.info = std::move(info);
    // Once anything waits for Save, the directory on file no longer matches m_entries, so Commit
    // cannot be used and the entry is appended instead.
    if (!save || m_isUnsaved) {
        AppendEntry(file, std::move(entry), source, method);
        // Waiting for as many bytes of entries as the directory has keeps the cost of rewriting it
        // bounded: with 100,000 bytes of directory, at least 100 entries of 1,000 bytes go in
        // between.
        if (save || m_unsavedData >= m_directorySize)
            Save(file);
        return;
    }

    // Packed into the spool first, since Commit has to know the size before it can lay out the
    // file. When deflating gains nothing, the data come from the source instead.
    PackData(entry, source, method, spool);
    entry.start = m_tail;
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

    // Commit has moved m_tail to the new directory, which is where this entry's data end. The name
    // is claimed only now, so a failed Commit leaves it free.
    entry.end = m_tail;
    if (!entry.info.name.empty())
        m_names.Claim(entry.info.directory, entry.info.name);
    m_entries.push_back(std::move(entry));
}

void ZipArchive::AppendEntry(ByteStore& file, ZipEntry entry, ByteStore& source, ZipMethod method)
{
    RequireIntact(!m_entriesOverlap);
    entry.start = m_tail;
    // The length is taken before size and checksum are known, so it must not depend on them.
    const uint64_t headerSize = MakeLocalHeader(entry).size();
    const uint64_t dataStart = m_tail + headerSize;
    const uint64_t end = dataStart + DeflatedBound(entry.info.size);
    const size_t recordSize = MakeDirectoryRecord(entry, entry.start - m_origin).size();
    // Refused now rather than when the directory is written, which would lose all that waits for it.
    EndRecord(end, m_directorySize + recordSize, m_entries.size() + 1);

    Unsettled([&] { MakeRoom(file, end, m_directorySize + recordSize); });
    WindowStore data(file, dataStart);
    PackData(entry, source, method, data);
    // Either Store was asked for and nothing is here yet, or deflating did not pay and the
    // source's own bytes overwrite its result.
    if (entry.method == kMethodStored)
        source.CopyTo(0, entry.info.size, file, dataStart);
    // Last, because it holds the checksum and the packed size. Until TakeIn, a failure leaves
    // m_entries and m_tail as they were, and the next entry takes the same place.
    file.Write(m_tail, MakeLocalHeader(entry));
    entry.record = MakeDirectoryRecord(entry, entry.start - m_origin);

    entry.end = dataStart + entry.packedSize;
    TakeIn(std::move(entry));
}

void ZipArchive::TakeIn(ZipEntry entry)
{
    m_tail = entry.end;
    m_directorySize += entry.record.size();
    m_unsavedData += entry.end - entry.start;
    m_isUnsaved = true;
    if (!entry.info.name.empty())
        m_names.Claim(entry.info.directory, entry.info.name);
    m_entries.push_back(std::move(entry));
}

ZipAddition::ZipAddition() = default;
ZipAddition::ZipAddition(ZipAddition&&) noexcept = default;
ZipAddition& ZipAddition::operator=(ZipAddition&&) noexcept = default;
ZipAddition::~ZipAddition() = default;

ZipAddition ZipArchive::BeginAdd(ByteStore& file, ZipEntryInfo info, ZipMethod method)
{
    RequireIntact(!m_entriesOverlap);
    if (!info.name.empty() && m_names.Contains(info.directory, info.name))
        throw StoreError{ERROR_FILE_EXISTS};
    ZipAddition addition;
    addition.entry.storedName = StoredNameFor(info);
    addition.entry.info = std::move(info);
    addition.entry.start = m_tail;
    addition.dataStart = m_tail + MakeLocalHeader(addition.entry).size();
    addition.recordSize = MakeDirectoryRecord(addition.entry, addition.entry.start - m_origin).size();
    addition.packer = std::make_unique<DataPacker>(method);
    // Kept only if the directory stands right behind the entries and nothing waits: then
    // AbandonAdd can put back what followed the entries byte for byte.
    if (!m_isUnsaved && m_directoryStart == m_tail && m_fileSize != std::numeric_limits<uint64_t>::max()) {
        const uint64_t directoryEnd = m_directoryStart + m_directory.size();
        addition.savedEnd = file.ReadBlock(directoryEnd, static_cast<size_t>(m_fileSize - directoryEnd));
    }
    try {
        ReserveRoom(file, addition, 0);
    } catch (...) {
        CatchStoreError([&] { AbandonAdd(file, addition); });
        throw;
    }
    return addition;
}

void ZipArchive::WriteAdded(ByteStore& file, ZipAddition& addition, ByteSpan data)
{
    if (addition.packer->Size() + data.size() > kLargestField)
        throw StoreError{ERROR_FILE_TOO_LARGE};
    // Before the write, as the packed bytes could otherwise run into the directory in force.
    ReserveRoom(file, addition, data.size());
    WindowStore target(file, addition.dataStart);
    addition.packer->Write(data, target);
}

// A failure leaves the entry out, as if it had been abandoned.
void ZipArchive::FinishAdd(ByteStore& file, ZipAddition& addition, bool save)
{
    ZipEntry& entry = addition.entry;
    const auto before = std::tuple(m_tail, m_directorySize, m_unsavedData, m_isUnsaved);
    const size_t count = m_entries.size();
    try {
        WindowStore target(file, addition.dataStart);
        addition.packer->Finish(target, entry);
        file.Write(entry.start, MakeLocalHeader(entry));
        entry.record = MakeDirectoryRecord(entry, entry.start - m_origin);
        entry.end = addition.dataStart + entry.packedSize;
        // A copy, because the handler below still needs the entry's names.
        TakeIn(entry);
        if (save || m_unsavedData >= m_directorySize)
            Save(file);
    } catch (...) {
        // Only if TakeIn got through is there something to take back. m_isUnsaved must be restored
        // before AbandonAdd, which does nothing while it is set.
        if (m_entries.size() > count) {
            m_names.Release(entry.info.directory, entry.info.name);
            m_entries.pop_back();
            std::tie(m_tail, m_directorySize, m_unsavedData, m_isUnsaved) = before;
        }
        CatchStoreError([&] { AbandonAdd(file, addition); });
        throw;
    }
}

// The directory in force lies beyond all that was written, so it stays so until the file is cut.
void ZipArchive::AbandonAdd(ByteStore& file, const ZipAddition& addition)
{
    // When other changes wait, the parked directory has to stay; m_tail has not moved, so the next
    // entry overwrites what was written.
    if (!addition.savedEnd || m_isUnsaved)
        return;
    const uint64_t directoryEnd = m_tail + m_directory.size();
    // With m_tail at 1,000, 200 bytes of directory and 22 of end record, the file is cut back to
    // 1,222 bytes. The cut comes last, so the parked copy serves until then.
    Unsettled([&] {
        file.Write(m_tail, m_directory);
        file.Write(directoryEnd, *addition.savedEnd);
        file.Resize(directoryEnd + addition.savedEnd->size());
    });
    m_directoryStart = m_tail;
    m_fileSize = directoryEnd + addition.savedEnd->size();
}

// Parking the directory costs a write of it, so the room grows with the data, and the parkings of one entry cost no
// more than twice its data.
void ZipArchive::ReserveRoom(ByteStore& file, const ZipAddition& addition, uint64_t more)
{
    constexpr uint64_t kLeastRoom = 1024 * 1024;
    const uint64_t end = addition.dataStart + addition.packer->Bound(more);
    const uint64_t slack = m_directorySize + addition.recordSize;
    // Refused now rather than when the directory is written, which would lose all that waits for it.
    EndRecord(end, slack, m_entries.size() + 1);
    // Tested against the true need: `wanted` grows with the data and would have the directory
    // parked far more often.
    if (m_directoryStart >= end && m_directoryStart > m_tail)
        return;
    const uint64_t mostEnd = kLargestField - slack - m_directory.size() - 2 * kSectorSize;
    // At least doubles the entry's span: 10 MiB behind m_tail get 10 more, 100 KiB get 1 MiB more.
    const uint64_t wanted = end + std::max(end - m_tail, kLeastRoom);
    Unsettled([&] { MakeRoom(file, std::max(end, std::min(wanted, mostEnd)), slack); });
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
    // A directory alone keeps its closing slash and gets no name. With Docs/a.txt in the archive,
    // a new B.TXT under DOCS and NEW is stored as Docs/NEW/B.TXT.
    return info.name.empty() && !name.empty() ? name : name + WidenNewName(info.name);
}

void ZipArchive::Delete(ByteStore& file, size_t index, bool save)
{
    const ZipEntry& doomed = m_entries[index];
    if (!save || m_isUnsaved) {
        m_isUnsaved = true;
    } else {
        Change change;
        change.entryCount = m_entries.size() - 1;
        change.directory.reserve(m_directory.size());
        for (const ZipEntry& entry : m_entries) {
            if (&entry != &doomed)
                Append(change.directory, entry.record);
        }
        // Without header and data, only the directory is replaced; the bytes of the entry stay in
        // the file.
        Commit(file, std::move(change));
    }

    m_directorySize -= doomed.record.size();
    m_names.Release(doomed.info.directory, doomed.info.name);
    m_entries.erase(m_entries.begin() + index);
    if (save)
        Save(file);
}

void ZipArchive::Save(ByteStore& file)
{
    if (!m_isUnsaved)
        return;
    Bytes directory;
    directory.reserve(static_cast<size_t>(m_directorySize));
    for (const ZipEntry& entry : m_entries)
        Append(directory, entry.record);
    const auto end = EndRecord(m_tail, directory.size(), m_entries.size());
    const uint64_t newSize = m_tail + directory.size() + end.size();

    Unsettled([&] {
        // Clears the way up to the new end, so the old directory remains in force until Resize
        // cuts it off.
        MakeRoom(file, newSize, 0);
        file.Write(m_tail, directory);
        file.Write(newSize - end.size(), end);
        file.Resize(newSize);
    });
    m_directory = std::move(directory);
    m_directoryStart = m_tail;
    m_fileSize = newSize;
    // Belongs to m_directory and not to m_entries, which runs ahead while changes wait;
    // ParkDirectory needs the count of the directory on file.
    m_savedCount = m_entries.size();
    m_unsavedData = 0;
    m_isUnsaved = false;
}

void ZipArchive::MakeRoom(ByteStore& file, uint64_t end, uint64_t slack)
{
    if (m_directoryStart >= end && m_directoryStart > m_tail)
        return;
    // Past the present end of the file too, so the end record in force is not overwritten. An end
    // of 5,000, a file size of 4,000, a slack of 300 and a directory of 200 bytes put the end
    // record at 5,632 and the directory at 5,432.
    const uint64_t endRecordStart = SectorAfter(std::max(end, m_fileSize) + slack + m_directory.size());
    ParkDirectory(file, endRecordStart);
    m_directoryStart = endRecordStart - m_directory.size();
    m_fileSize = endRecordStart + kEndRecordSize + m_trailer.size();
}

ZipArchive ZipArchive::Pack(ByteStore& file, ByteStore& target) const
{
    RequireIntact(!m_entriesOverlap && !m_isUnsaved && IsCurrent(file));
    ZipArchive packed = *this;
    std::vector<ZipEntry*> firstToLast;
    for (ZipEntry& entry : packed.m_entries)
        firstToLast.push_back(&entry);
    std::ranges::sort(firstToLast, {}, &ZipEntry::start);

    file.CopyTo(0, m_prefixSize, target, 0);
    uint64_t at = m_prefixSize;
    for (ZipEntry* entry : firstToLast) {
        // From start to end takes in the local header and any descriptor. Of three entries of 100
        // bytes from 0 on, with the middle one just deleted, the last moves from 200 to 100 and
        // the directory goes to 200.
        const uint64_t size = entry->end - entry->start;
        file.CopyTo(entry->start, size, target, at);
        SetHeaderOffset(*entry, at - m_origin);
        entry->start = at;
        entry->end = at += size;
    }

    // The data are laid out in file order, but the records keep the order of m_entries. The old
    // directory's size is used for the new one below, so SetHeaderOffset must not change a
    // record's length.
    packed.m_directory.clear();
    for (const ZipEntry& entry : packed.m_entries)
        Append(packed.m_directory, entry.record);
    const auto end = EndRecord(at, m_directory.size(), m_entries.size());
    target.Write(at, packed.m_directory);
    target.Write(at + m_directory.size(), end);
    packed.m_directoryStart = packed.m_tail = at;
    packed.m_fileSize = at + m_directory.size() + end.size();
    packed.m_savedCount = packed.m_entries.size();
    packed.m_directorySize = packed.m_directory.size();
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
    const uint64_t dataStart = m_tail + change.header.size();
    const uint64_t directoryStart = dataStart + change.dataSize;
    const auto end = EndRecord(directoryStart, change.directory.size(), change.entryCount);
    const uint64_t newSize = directoryStart + change.directory.size() + end.size();
    const uint64_t parkedEnd = SectorAfter(std::max(newSize, m_fileSize) + m_directory.size());
    const uint64_t oldEnd = m_directoryStart + m_directory.size();
    // What the change will overwrite behind the old directory, kept for the handler. With that
    // directory ending at 1,200 and the file at 1,222, a new size of 5,000 saves 22 bytes and one
    // of 1,100 saves none.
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
        // The moment of change: until now the parked end record was the last one.
        file.Resize(newSize);
    } catch (...) {
        // Should this fail as well, the parked directory stays in force.
        CatchStoreError([&] {
            if (isOverwriting) {
                // The old directory and end records go back first and the parked copy is cut off
                // after them, so one of the two is whole throughout.
                file.Write(m_directoryStart, m_directory);
                file.Write(oldEnd, oldEndRecords);
            }
            if (file.Size() != m_fileSize)
                file.Resize(m_fileSize);
        });
        throw;
    }
    m_directorySize = change.directory.size();
    m_directory = std::move(change.directory);
    m_directoryStart = m_tail = directoryStart;
    m_fileSize = newSize;
    m_savedCount = change.entryCount;
}

// A long write can be cut short, and would leave a file without an end record. So the end record goes first, for now
// pointing to the directory where it is, with a size that spans the gap.
void ZipArchive::ParkDirectory(ByteStore& file, uint64_t endRecordStart) const
{
    const uint64_t parkedStart = endRecordStart - m_directory.size();
    // With the directory at 1,000 and the end record at 5,632, this one states 4,632 bytes from
    // 1,000, and ReadDirectory stops at the gap. Once the copy is written, the end record is
    // rewritten to point to it.
    file.Write(endRecordStart, EndRecord(m_directoryStart, endRecordStart - m_directoryStart, m_savedCount));
    file.Write(parkedStart, m_directory);
    file.Write(endRecordStart, EndRecord(parkedStart, m_directory.size(), m_savedCount));
}
