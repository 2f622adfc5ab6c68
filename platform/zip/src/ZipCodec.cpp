#include "ZipCodec.h"

#include "ZipRecords.h"

#include <algorithm>
#include <memory>

#define ZLIB_CONST
#include <zlib.h>

namespace {

constexpr size_t kBlockSize = 64 * 1024;
constexpr int kRawWindowBits = -MAX_WBITS; // negative: without zlib's own header and checksum
constexpr int kMemoryLevel = 8;
// One below the default of zlib: up to twice as fast, and the data come out 0 to 2% larger.
constexpr int kNormalLevel = 5;

template <typename Consumer>
void ForEachBlock(ByteStore& store, uint64_t start, uint64_t size, Consumer consume)
{
    Bytes block;
    for (uint64_t done = 0; done < size; done += block.size()) {
        block.resize(static_cast<size_t>(std::min<uint64_t>(size - done, kBlockSize)));
        store.Read(start + done, block);
        consume(block);
    }
}

/// A zlib stream of either direction.
class Stream {
public:
    /// Inflates.
    Stream() : m_step(inflate), m_end(inflateEnd) { CheckStarted(inflateInit2(&m_stream, kRawWindowBits)); }

    /// Deflates.
    explicit Stream(int level) : m_step(deflate), m_end(deflateEnd)
    {
        CheckStarted(deflateInit2(&m_stream, level, Z_DEFLATED, kRawWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY));
    }

    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream() { m_end(&m_stream); }

    bool HasEnded() const { return m_hasEnded; }

    /// Hands all the output that `input` yields to `consume`.
    template <typename Consumer>
    void Feed(ByteSpan input, int flush, Consumer consume)
    {
        m_stream.next_in = input.data();
        m_stream.avail_in = static_cast<uInt>(input.size());
        do {
            m_stream.next_out = m_output.get();
            m_stream.avail_out = kBlockSize;
            const int result = m_step(&m_stream, flush);
            if (result == Z_MEM_ERROR)
                throw StoreError{ERROR_NOT_ENOUGH_MEMORY};
            RequireIntact(result == Z_OK || result == Z_BUF_ERROR || result == Z_STREAM_END);
            m_hasEnded = result == Z_STREAM_END;
            consume(ByteSpan(m_output.get(), m_stream.next_out));
        } while (!m_hasEnded && m_stream.avail_out == 0);
    }

private:
    static void CheckStarted(int result)
    {
        if (result != Z_OK)
            throw StoreError{ERROR_NOT_ENOUGH_MEMORY};
    }

    z_stream m_stream{};
    decltype(&inflate) m_step;
    decltype(&inflateEnd) m_end;
    std::unique_ptr<uint8_t[]> m_output = std::make_unique_for_overwrite<uint8_t[]>(kBlockSize);
    bool m_hasEnded = false;
};

} // namespace

uint32_t UpdateCrc(uint32_t crc, ByteSpan bytes)
{
    return bytes.empty() ? crc : static_cast<uint32_t>(crc32_z(crc, bytes.data(), bytes.size()));
}

void PackData(ZipEntry& entry, ByteStore& source, ZipMethod method, ByteStore& spool)
{
    entry.method = kMethodStored;
    entry.packedSize = entry.info.size;
    if (method == ZipMethod::Store) {
        ForEachBlock(source, 0, entry.info.size, [&](const auto& block) { entry.crc = UpdateCrc(entry.crc, block); });
        return;
    }

    Stream stream(method == ZipMethod::Best ? Z_BEST_COMPRESSION : kNormalLevel);
    uint64_t deflatedSize = 0;
    const auto append = [&](ByteSpan bytes) {
        spool.Write(deflatedSize, bytes);
        deflatedSize += bytes.size();
    };
    ForEachBlock(source, 0, entry.info.size, [&](const auto& block) {
        entry.crc = UpdateCrc(entry.crc, block);
        stream.Feed(block, Z_NO_FLUSH, append);
    });
    stream.Feed({}, Z_FINISH, append);
    if (deflatedSize < entry.info.size) {
        entry.method = kMethodDeflated;
        entry.packedSize = deflatedSize;
    }
}

void UnpackData(const ZipEntry& entry, ByteStore& file, uint64_t dataStart, ByteStore& target)
{
    uint64_t size = 0;
    uint32_t crc = 0;
    const auto append = [&](ByteSpan bytes) {
        RequireIntact(bytes.size() <= entry.info.size - size);
        target.Write(size, bytes);
        size += bytes.size();
        crc = UpdateCrc(crc, bytes);
    };
    if (entry.method == kMethodStored) {
        ForEachBlock(file, dataStart, entry.packedSize, append);
    } else {
        Stream stream;
        ForEachBlock(file, dataStart, entry.packedSize, [&](const auto& block) {
            if (!stream.HasEnded())
                stream.Feed(block, Z_NO_FLUSH, append);
        });
    }
    RequireIntact(size == entry.info.size);
    if (crc != entry.crc)
        throw StoreError{ERROR_CRC};
}
