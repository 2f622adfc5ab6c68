/*
 * Converts between the records of a zip archive and ZipEnd or ZipEntry. ReadEndRecords searches
 * back from the end of the file for the directory's place and the origin that offsets count from.
 * DirectoryRecordSize measures a record by its fixed part, so that the whole can go to
 * ParseDirectoryRecord; the origin must be added to the entry's start before FindEntryData takes
 * it as a file offset. For writing, the Make functions build records without zip64 fields, while
 * SetHeaderOffset patches the record kept from reading.
 */
#include "ZipRecords.h"

#include "ZipCodec.h"
#include "ZipNames.h"

#include <algorithm>
#include <optional>

namespace {

constexpr uint32_t kLocalSignature = 0x04034B50;
constexpr uint32_t kDirectorySignature = 0x02014B50;
constexpr uint32_t kEndSignature = 0x06054B50;
constexpr uint32_t kEnd64Signature = 0x06064B50;
constexpr uint32_t kLocator64Signature = 0x07064B50;

constexpr size_t kEnd64Size = 56;
constexpr size_t kLocator64Size = 20;
constexpr size_t kLongestComment = 0xFFFF;
constexpr size_t kLocalSizesField = 26;
constexpr size_t kRecordSizesField = 28;
constexpr size_t kRecordOffsetField = 42;
constexpr size_t kCommentSizeField = 20;
constexpr size_t kLocatorOffsetField = 8;
constexpr size_t kEnd64DiskField = 16;

constexpr uint32_t kSeeZip64 = 0xFFFFFFFF;
constexpr uint16_t kZip64Extra = 0x0001;
constexpr uint16_t kUnicodeNameExtra = 0x7075;
constexpr uint8_t kUnicodeNameVersion = 1;
constexpr uint16_t kFlagUtf8 = 0x0800;
constexpr uint8_t kVersion = 20;
constexpr uint8_t kHostDos = 0;
constexpr uint8_t kHostUnix = 3;
constexpr uint8_t kHostNtfs = 11;
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_ARCHIVE;

bool StartsWith(ByteSpan bytes, uint32_t signature)
{
    return ByteReader(bytes).ReadU32() == signature;
}

/// A comment may hold the signature too, so the record whose comment ends with the file is preferred.
size_t FindEndRecord(ByteSpan tail)
{
    std::optional<size_t> last;
    // The first offset tried is tail.size() - 22, the last place where a whole record fits. A
    // shorter tail would make the subtraction wrap; ReadEndRecords rules that out.
    for (size_t at = tail.size() - kEndRecordSize + 1; at-- > 0;) {
        if (tail[at] != LOBYTE(kEndSignature) || !StartsWith(tail.subspan(at), kEndSignature))
            continue;
        // In a tail of 100 bytes, a record at 70 with a comment of 8 ends at 70 + 22 + 8 = 100 and
        // is taken at once.
        if (at + kEndRecordSize + ByteReader(tail).Seek(at + kCommentSizeField).ReadU16() == tail.size())
            return at;
        // The search runs backwards, so value_or keeps the candidate nearest the end. It serves
        // when bytes follow the archive or its comment was cut short.
        last = last.value_or(at);
    }
    RequireIntact(last.has_value());
    return *last;
}

/// The file offset of the zip64 end record that belongs to the end record at `endStart`.
std::optional<uint64_t> FindEnd64Record(ByteStore& file, uint64_t endStart)
{
    if (endStart < kLocator64Size + kEnd64Size)
        return std::nullopt;
    const auto locator = file.ReadBlock(endStart - kLocator64Size, kLocator64Size);
    if (!StartsWith(locator, kLocator64Signature))
        return std::nullopt;
    // Junk in front makes the stated offset wrong, but the record nearly always lies right before its locator.
    const uint64_t adjacent = endStart - kLocator64Size - kEnd64Size;
    const uint64_t stated = ByteReader(locator).Seek(kLocatorOffsetField).ReadU64();
    // The stated offset helps where the record is longer than its 56 fixed bytes. It must not lie
    // beyond the adjacent one, so that those bytes end before the locator.
    for (const uint64_t start : {adjacent, stated}) {
        if (start <= adjacent && StartsWith(file.ReadBlock(start, sizeof kEnd64Signature), kEnd64Signature))
            return start;
    }
    return std::nullopt;
}

std::wstring DecodeName(std::string_view name, uint16_t flags, uint8_t host)
{
    // Unix tools write UTF-8 without always saying so.
    const bool isUtf8 = (flags & kFlagUtf8) ||
                        (host == kHostUnix && !IsAscii(name) && EncodeText(DecodeText(name, CP_UTF8), CP_UTF8) == name);
    return DecodeText(name, isUtf8 ? CP_UTF8 : CP_OEMCP);
}

void ReadZip64Extra(ByteSpan field, ByteSpan record, ZipEntry& entry)
{
    // The field holds only the values whose 32-bit field is all ones, in this fixed order, so the
    // record's own fields must be read first. With size and start so marked and a packed size of
    // 1000, bytes 0 to 7 are the size and 8 to 15 the start.
    for (uint64_t* value : {&entry.info.size, &entry.packedSize, &entry.start}) {
        if (*value != kSeeZip64)
            continue;
        RequireIntact(field.size() >= sizeof *value);
        *value = ByteReader(field).ReadU64();
        // The position within the record lets SetHeaderOffset write a new offset there. It is
        // never 0, since the extra fields lie behind 46 fixed bytes, so 0 can stand for no such
        // field.
        if (value == &entry.start)
            entry.wideOffsetField = field.data() - record.data();
        field = field.subspan(sizeof *value);
    }
}

void ReadUnicodeNameExtra(ByteSpan field, ByteSpan name, ZipEntry& entry)
{
    // More than 5 bytes must be there, so an empty name never replaces the stored one. The
    // conditions also consume version and checksum in turn, which leaves just the name to read.
    ByteReader reader(field);
    // The checksum shows whether a tool that knows nothing of this field has renamed the entry since.
    if (reader.Remaining() > sizeof(uint8_t) + sizeof(uint32_t) && reader.ReadU8() == kUnicodeNameVersion &&
        reader.ReadU32() == UpdateCrc(0, name))
        entry.storedName = DecodeText(AsText(reader.ReadBytes(reader.Remaining())), CP_UTF8);
}

void ReadExtraFields(ByteReader extra, ByteSpan record, ByteSpan name, ZipEntry& entry)
{
    while (extra.Remaining() >= 2 * sizeof(uint16_t)) {
        const uint16_t kind = extra.ReadU16();
        const uint16_t size = extra.ReadU16();
        // A field that claims more than is left ends the walk without an error; what earlier
        // fields set stays.
        if (size > extra.Remaining())
            return;
        const auto field = extra.ReadBytes(size);
        if (kind == kZip64Extra)
            ReadZip64Extra(field, record, entry);
        else if (kind == kUnicodeNameExtra)
            ReadUnicodeNameExtra(field, name, entry);
    }
}

Bytes EncodeName(const ZipEntry& entry)
{
    const auto name = EncodeText(entry.storedName, CP_UTF8);
    if (!name || name->size() > UINT16_MAX)
        throw StoreError{ERROR_INVALID_NAME};
    return {name->begin(), name->end()};
}

/// The run of fields that the local header and the directory record have in common.
void WriteSharedFields(ByteWriter& writer, const ZipEntry& entry, ByteSpan name)
{
    writer.WriteU16(kVersion);
    // The flags are made anew, not taken from entry.flags. They announce no descriptor behind the
    // data, so checksum and sizes must be final when a record is built.
    writer.WriteU16(IsAscii(AsText(name)) ? 0 : kFlagUtf8);
    writer.WriteU16(entry.method);
    writer.WriteU16(entry.info.dosTime);
    writer.WriteU16(entry.info.dosDate);
    writer.WriteU32(entry.crc);
    // The casts keep the low 32 bits, so sizes above kLargestField have to be turned away earlier.
    writer.WriteU32(static_cast<uint32_t>(entry.packedSize));
    writer.WriteU32(static_cast<uint32_t>(entry.info.size));
    writer.WriteU16(static_cast<uint16_t>(name.size()));
    writer.WriteU16(0); // size of the extra fields
}

} // namespace

void RequireIntact(bool condition)
{
    if (!condition)
        throw StoreError{ERROR_FILE_CORRUPT};
}

ZipEnd ReadEndRecords(ByteStore& file, uint64_t fileSize)
{
    RequireIntact(fileSize >= kEndRecordSize);
    const auto tailSize = static_cast<size_t>(std::min<uint64_t>(fileSize, kEndRecordSize + kLongestComment));
    const auto tail = file.ReadBlock(fileSize - tailSize, tailSize);
    const size_t found = FindEndRecord(tail);
    uint64_t directoryEnd = fileSize - tailSize + found;

    ZipEnd end;
    ByteReader reader(tail);
    reader.Seek(found + sizeof kEndSignature);
    uint32_t disk = reader.ReadU16();
    uint32_t directoryDisk = reader.ReadU16();
    uint64_t entriesOnDisk = reader.ReadU16();
    end.entryCount = reader.ReadU16();
    end.directorySize = reader.ReadU32();
    uint64_t directoryOffset = reader.ReadU32();
    const size_t commentSize = reader.ReadU16();
    end.trailer.assign(tail.begin() + found + kEndRecordSize, tail.end());
    end.commentSize = static_cast<uint16_t>(std::min(commentSize, end.trailer.size()));

    // Once found, the zip64 record replaces all the values read above, whether or not they were
    // marked. The directory then ends where this record starts, not at the end record.
    if (const auto start = FindEnd64Record(file, directoryEnd)) {
        const auto record = file.ReadBlock(*start, kEnd64Size);
        ByteReader wide(record);
        wide.Seek(kEnd64DiskField);
        disk = wide.ReadU32();
        directoryDisk = wide.ReadU32();
        entriesOnDisk = wide.ReadU64();
        end.entryCount = wide.ReadU64();
        end.directorySize = wide.ReadU64();
        directoryOffset = wide.ReadU64();
        directoryEnd = *start;
    }

    // The last piece of a larger archive; one field alone that is not 0 is more likely to be damage.
    if (disk != 0 && (directoryDisk != 0 || entriesOnDisk != end.entryCount))
        throw StoreError{kErrorZipSpansDisks};
    RequireIntact(disk == 0 && end.directorySize <= directoryEnd);
    // Counted back from the directory's end, since bytes in front of the archive make the stated
    // offset too small. With 5000 stated and a start of 6000, the origin is 1000. The checks
    // before and after keep both subtractions from wrapping.
    end.directoryStart = directoryEnd - end.directorySize;
    RequireIntact(directoryOffset <= end.directoryStart);
    end.origin = end.directoryStart - directoryOffset;
    // With other bytes on both sides, this is some other file that happens to hold an archive near its end.
    RequireIntact(end.origin == 0 || end.commentSize == end.trailer.size());
    return end;
}

size_t DirectoryRecordSize(ByteSpan fixedPart)
{
    if (!StartsWith(fixedPart, kDirectorySignature))
        return 0;
    ByteReader sizes(fixedPart.subspan(kRecordSizesField));
    return kDirectoryRecordSize + sizes.ReadU16() + sizes.ReadU16() + sizes.ReadU16();
}

ZipEntry ParseDirectoryRecord(ByteSpan record)
{
    ZipEntry entry;
    ByteReader reader(record);
    reader.Skip(sizeof kDirectorySignature + sizeof kVersion);
    const uint8_t host = reader.ReadU8();
    reader.Skip(sizeof(uint16_t)); // version needed
    entry.flags = reader.ReadU16();
    entry.method = reader.ReadU16();
    entry.info.dosTime = reader.ReadU16();
    entry.info.dosDate = reader.ReadU16();
    entry.crc = reader.ReadU32();
    entry.packedSize = reader.ReadU32();
    entry.info.size = reader.ReadU32();
    const uint16_t nameSize = reader.ReadU16();
    const uint16_t extraSize = reader.ReadU16();
    reader.Skip(3 * sizeof(uint16_t)); // comment size, disk, internal attributes
    entry.info.attributes = reader.ReadU32() & kKeptAttributes;
    entry.start = reader.ReadU32();

    const auto name = reader.ReadBytes(nameSize);
    entry.storedName = DecodeName(AsText(name), entry.flags, host);
    // The order matters: extra fields may replace the name just decoded and the size, and
    // SetShownName needs both in their final form.
    ReadExtraFields(ByteReader(reader.ReadBytes(extraSize)), record, name, entry);
    SetShownName(entry.info, entry.storedName);
    // Kept byte for byte, with the extra fields and comment that MakeDirectoryRecord would not
    // write.
    entry.record.assign(record.begin(), record.end());
    return entry;
}

uint64_t FindEntryData(ByteStore& file, const ZipEntry& entry)
{
    const auto header = file.ReadBlock(entry.start, kLocalHeaderSize);
    RequireIntact(StartsWith(header, kLocalSignature));
    // The sizes come from the local header, whose extra fields may differ in length from the
    // directory's. A start of 1000, a name of 9 and extra fields of 20 give 1000 + 30 + 9 + 20 =
    // 1059.
    ByteReader sizes(header);
    sizes.Seek(kLocalSizesField);
    return entry.start + kLocalHeaderSize + sizes.ReadU16() + sizes.ReadU16();
}

Bytes MakeLocalHeader(const ZipEntry& entry)
{
    const auto name = EncodeName(entry);
    Bytes bytes;
    ByteWriter writer(bytes);
    writer.WriteU32(kLocalSignature);
    WriteSharedFields(writer, entry, name);
    writer.WriteBytes(name);
    return bytes;
}

Bytes MakeDirectoryRecord(const ZipEntry& entry, uint64_t headerOffset)
{
    const auto name = EncodeName(entry);
    Bytes bytes;
    ByteWriter writer(bytes);
    writer.WriteU32(kDirectorySignature);
    writer.WriteU8(kVersion);
    // Info-ZIP takes every name from a DOS host for OEM text, even one that is flagged as UTF-8.
    writer.WriteU8(IsAscii(AsText(name)) ? kHostDos : kHostNtfs);
    WriteSharedFields(writer, entry, name);
    writer.WriteU16(0); // comment size
    writer.WriteU16(0); // disk
    writer.WriteU16(0); // internal attributes
    writer.WriteU32(entry.info.attributes & kKeptAttributes);
    writer.WriteU32(static_cast<uint32_t>(headerOffset));
    writer.WriteBytes(name);
    return bytes;
}

void SetHeaderOffset(ZipEntry& entry, uint64_t headerOffset)
{
    Bytes bytes;
    ByteWriter writer(bytes);
    // Where the offset lies in a zip64 field, the 4 bytes at 42 keep their marker; without it,
    // ReadZip64Extra would pass over the wide value.
    if (entry.wideOffsetField)
        writer.WriteU64(headerOffset);
    else
        writer.WriteU32(static_cast<uint32_t>(headerOffset));
    const size_t field = entry.wideOffsetField ? entry.wideOffsetField : kRecordOffsetField;
    std::ranges::copy(bytes, entry.record.begin() + field);
}

Bytes MakeEndRecord(uint64_t directoryOffset, uint64_t directorySize, size_t entryCount, uint16_t commentSize)
{
    // A sum within the limit means that both values fit their fields, and so do the offsets of
    // headers in front of the directory. The count stops at 65534, as 65535 is the zip64 marker.
    if (directoryOffset + directorySize > kLargestField || entryCount > kMostEntries)
        throw StoreError{ERROR_FILE_TOO_LARGE};
    Bytes bytes;
    ByteWriter writer(bytes);
    writer.WriteU32(kEndSignature);
    writer.WriteU16(0); // this disk
    writer.WriteU16(0); // the directory's disk
    writer.WriteU16(static_cast<uint16_t>(entryCount));
    writer.WriteU16(static_cast<uint16_t>(entryCount));
    writer.WriteU32(static_cast<uint32_t>(directorySize));
    writer.WriteU32(static_cast<uint32_t>(directoryOffset));
    // Only the size is written; the comment itself is left for the caller to append.
    writer.WriteU16(commentSize);
    return bytes;
}
