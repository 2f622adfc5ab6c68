#pragma once

#include "zip/ZipArchive.h"

#include <memory>

class ZlibStream;

uint32_t UpdateCrc(uint32_t crc, ByteSpan bytes);

/// The most that deflating `size` bytes can yield, even with one block ended early.
uint64_t DeflatedBound(uint64_t size);

/// Fills the entry's checksum, method and packed size from `source`, whose size it holds already. When the method
/// comes out as deflated, `spool` holds the data.
void PackData(ZipEntry& entry, ByteStore& source, ZipMethod method, ByteStore& spool);

/// Writes the entry's data, which start at `dataStart`, to `target` and checks their size and checksum.
void UnpackData(const ZipEntry& entry, ByteStore& file, uint64_t dataStart, ByteStore& target);

/// Packs data that arrive piece by piece into a store, from its offset 0 on, as they come. Data that deflating would
/// not shrink are stored: up to kLargestKept bytes they are held as they are too, so that this is decided on all of
/// them; of more, on their first kLargestKept bytes.
class DataPacker {
public:
    static constexpr uint64_t kLargestKept = 8 * 1024 * 1024;

    explicit DataPacker(ZipMethod method);
    DataPacker(const DataPacker&) = delete;
    DataPacker& operator=(const DataPacker&) = delete;
    ~DataPacker();

    uint64_t Size() const { return m_size; }
    /// The most that the target may hold once `more` bytes have followed, and the data have been finished.
    uint64_t Bound(uint64_t more) const { return DeflatedBound(m_size + more); }
    void Write(ByteSpan data, ByteStore& target);
    /// Ends the data, and fills the entry's size, checksum, method and packed size.
    void Finish(ByteStore& target, ZipEntry& entry);

private:
    void Deflate(ByteSpan data, int flush, ByteStore& target);
    /// Goes on storing when the data kept have not been shrunk.
    void Decide(ByteStore& target);
    void StoreKept(ByteStore& target);

    std::unique_ptr<ZlibStream> m_stream; ///< none while the data are stored
    Bytes m_kept;
    bool m_isKeeping = false;
    uint64_t m_size = 0;
    uint64_t m_packedSize = 0;
    uint32_t m_crc = 0;
};

/// Unpacks an entry's data piece by piece, checking their size and checksum.
class DataUnpacker {
public:
    DataUnpacker(const ZipEntry& entry, uint64_t dataStart);
    DataUnpacker(const DataUnpacker&) = delete;
    DataUnpacker& operator=(const DataUnpacker&) = delete;
    ~DataUnpacker();

    /// Fills `output` as far as the data go and answers how far: 0 at their end. The piece that completes them throws
    /// instead when they prove to be damaged.
    size_t Read(ByteStore& file, std::span<uint8_t> output);

private:
    void LoadInput(ByteStore& file);
    void Verify(ByteStore& file);

    uint64_t m_dataStart;
    uint64_t m_size;
    uint64_t m_packedSize;
    uint32_t m_expectedCrc;
    std::unique_ptr<ZlibStream> m_stream; ///< none for stored data
    Bytes m_input;
    uint64_t m_consumed = 0; ///< of the packed data
    uint64_t m_produced = 0;
    uint32_t m_crc = 0;
    bool m_isVerified = false;
};
