#pragma once

#include "zip/ZipArchive.h"

uint32_t UpdateCrc(uint32_t crc, ByteSpan bytes);

/// Fills the entry's checksum, method and packed size from `source`, whose size it holds already. When the method
/// comes out as deflated, `spool` holds the data.
void PackData(ZipEntry& entry, ByteStore& source, ZipMethod method, ByteStore& spool);

/// Writes the entry's data, which start at `dataStart`, to `target` and checks their size and checksum.
void UnpackData(const ZipEntry& entry, ByteStore& file, uint64_t dataStart, ByteStore& target);
