#pragma once

#include "framework/ByteStore.h"
#include "framework/EntryName.h"
#include "zip/Zip.h"

#include <memory>
#include <optional>

class DataPacker;

/// What the central directory says of one entry.
struct ZipEntry {
    ZipEntryInfo info;
    std::wstring storedName;
    uint16_t flags = 0;
    uint16_t method = 0;
    uint32_t crc = 0;
    uint64_t packedSize = 0;
    uint64_t start = 0;         ///< file offset of the local header
    uint64_t end = 0;           ///< where the next entry or the directory starts
    Bytes record;               ///< the directory record, kept as it was read
    size_t wideOffsetField = 0; ///< where the record holds the header's offset in 64 bits, if it does
};

/// An entry whose data go into the archive as they are written.
struct YK_ZIP_API ZipAddition {
    ZipEntry entry;
    uint64_t dataStart = 0;
    uint64_t recordSize = 0; ///< of its directory record
    std::unique_ptr<DataPacker> packer;
    /// What followed the directory in the file when that was the directory of all entries; else the addition
    /// cannot take the file back to what it was.
    std::optional<Bytes> savedEnd;

    ZipAddition();
    ZipAddition(ZipAddition&&) noexcept;
    ZipAddition& operator=(ZipAddition&&) noexcept;
    ~ZipAddition();
};

/// The zip format over a byte store. The object remembers the directory, and each call is handed the store that it
/// was read from. Failures throw StoreError and leave both the object and the archive as they were.
class YK_ZIP_API ZipArchive {
public:
    explicit ZipArchive(ByteStore& file);
    static void WriteEmpty(ByteStore& file);

    const std::vector<ZipEntry>& Entries() const { return m_entries; }
    /// False when the store no longer ends in the directory that this object remembers. Unless `thorough`, only the
    /// size and the directory's last bytes with all that follows them are compared.
    bool IsCurrent(ByteStore& file, bool thorough = true) const;
    void Extract(ByteStore& file, size_t index, ByteStore& target) const;
    /// The file offset of the entry's data, once they have proved readable.
    uint64_t DataStartOf(ByteStore& file, size_t index) const;

    /// Adds `source` under the name, time and attributes of `info`. `spool` is an empty store for the deflated data.
    /// Without `save` the directory waits (see Save): the data go straight into the file, and `spool` is not used.
    void Add(ByteStore& file, ZipEntryInfo info, ByteStore& source, ZipMethod method, ByteStore& spool,
             bool save = true);
    /// Begins an entry whose data are then written piece by piece, each packed and put into the file as it comes,
    /// while the directory waits (see Save). Until the addition is finished or abandoned, the object may be used for
    /// nothing else that changes the file.
    ZipAddition BeginAdd(ByteStore& file, ZipEntryInfo info, ZipMethod method);
    void WriteAdded(ByteStore& file, ZipAddition& addition, ByteSpan data);
    /// Adds the entry under the time of its info. Without `save` the directory waits.
    void FinishAdd(ByteStore& file, ZipAddition& addition, bool save);
    /// Leaves the entries as they were, and the file too when it had the directory of all of them before.
    void AbandonAdd(ByteStore& file, const ZipAddition& addition);
    /// Rewrites the directory only: the entry's data stay in the file until it is packed. Without `save` the
    /// directory waits.
    void Delete(ByteStore& file, size_t index, bool save = true);
    /// Writes the directory of the entries as they are now, unless the file has it already. Until then the file
    /// keeps the directory that it had, a copy of which is parked beyond the data that were added meanwhile. An add
    /// that waits writes the directory itself once the data added since it was written are at least as large.
    void Save(ByteStore& file);
    bool IsSaved() const { return !m_isUnsaved; }
    /// Copies the archive without dead data into the empty store `target` and answers the object for that copy.
    ZipArchive Pack(ByteStore& file, ByteStore& target) const;

private:
    /// What a change puts in place of the present directory.
    struct Change {
        Bytes header;
        ByteStore* data = nullptr;
        uint64_t dataSize = 0;
        Bytes directory;
        size_t entryCount = 0;
    };

    void ReadDirectory(ByteStore& file, uint64_t size);
    void MeasureEntries();
    std::wstring StoredNameFor(const ZipEntryInfo& info) const;
    Bytes EndRecord(uint64_t directoryStart, uint64_t directorySize, size_t entryCount) const;
    void Commit(ByteStore& file, Change change);
    void ParkDirectory(ByteStore& file, uint64_t endRecordStart) const;
    /// Parks the directory beyond `end`, unless it lies there already, and `slack` bytes further.
    void MakeRoom(ByteStore& file, uint64_t end, uint64_t slack);
    void AppendEntry(ByteStore& file, ZipEntry entry, ByteStore& source, ZipMethod method);
    /// Makes the directory wait beyond all that the addition may come to once `more` bytes have followed.
    void ReserveRoom(ByteStore& file, const ZipAddition& addition, uint64_t more);
    /// Takes the entry whose data lie from m_tail on into the directory, which waits.
    void TakeIn(ZipEntry entry);
    /// Runs a change of the file while its directory waits. One that fails where the file's own directory is
    /// written leaves this object's idea of the file wrong, so that it has to be read again.
    template <typename Action>
    void Unsettled(Action action);

    std::vector<ZipEntry> m_entries;
    UniqueNames m_names;
    Bytes m_directory;
    Bytes m_trailer; ///< the comment and whatever follows it
    uint16_t m_commentSize = 0;
    uint64_t m_origin = 0;         ///< the file offset from which the archive counts its own offsets
    uint64_t m_prefixSize = 0;     ///< bytes in front of the first entry
    uint64_t m_directoryStart = 0; ///< where the file has the directory that it goes by
    uint64_t m_fileSize = 0;
    uint64_t m_tail = 0;          ///< where the data of the next entry go
    size_t m_savedCount = 0;      ///< the entries of the directory in the file
    uint64_t m_directorySize = 0; ///< of the directory of all entries
    uint64_t m_unsavedData = 0;   ///< added since the directory was last written
    bool m_isUnsaved = false;
    bool m_entriesOverlap = false;
};
