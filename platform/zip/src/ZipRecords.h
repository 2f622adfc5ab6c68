#pragma once

// The records of the zip format, to and from bytes.

#include "framework/Bytes.h"
#include "zip/ZipArchive.h"

constexpr uint16_t kMethodStored = 0;
constexpr uint16_t kMethodDeflated = 8;
constexpr uint16_t kFlagEncrypted = 0x0001;

constexpr size_t kLocalHeaderSize = 30;
constexpr size_t kDirectoryRecordSize = 46;
constexpr size_t kEndRecordSize = 22;

// A field with all bits set means "see the zip64 record", which we read but do not write.
constexpr uint64_t kLargestField = 0xFFFFFFFE;
constexpr size_t kMostEntries = 0xFFFE;

/// What the records at the end of an archive say.
struct ZipEnd {
    uint64_t entryCount = 0;
    uint64_t directoryStart = 0; ///< file offset
    uint64_t directorySize = 0;
    uint64_t origin = 0;
    uint16_t commentSize = 0;
    Bytes trailer;
};

/// Throws the error of a damaged archive unless `condition` holds.
void RequireIntact(bool condition);

ZipEnd ReadEndRecords(ByteStore& file, uint64_t fileSize);
/// The whole size of the directory record that starts with these bytes, or 0 when something else starts there.
size_t DirectoryRecordSize(ByteSpan fixedPart);
/// The entry's start is still counted from the archive's origin, and its name may clash with another's.
ZipEntry ParseDirectoryRecord(ByteSpan record);
/// The file offset of the entry's data, behind its local header.
uint64_t FindEntryData(ByteStore& file, const ZipEntry& entry);

Bytes MakeLocalHeader(const ZipEntry& entry);
Bytes MakeDirectoryRecord(const ZipEntry& entry, uint64_t headerOffset);
void SetHeaderOffset(ZipEntry& entry, uint64_t headerOffset);
Bytes MakeEndRecord(uint64_t directoryOffset, uint64_t directorySize, size_t entryCount, uint16_t commentSize);
