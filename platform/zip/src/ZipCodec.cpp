/*
 * Packs and unpacks entry data, stored or deflated, through zlib. PackData is for a source whose
 * size is known and notes the chosen method in the entry; DataPacker takes data piece by piece and
 * has to keep their beginning until it knows whether deflating pays. DataUnpacker reads any amount
 * at a time and checks the data against the entry once the last byte is out, and UnpackData runs
 * it to the end. In both packers the packed bytes count from offset 0 of the target.
 */
#include "ZipCodec.h"

#include "ZipRecords.h"

#include <algorithm>
#include <memory>

#define ZLIB_CONST
#include <zlib.h>

namespace {

constexpr size_t kBlockSize = 64 * 1024;
constexpr int kRawWindowBits = -MAX_WBITS; // negative: without zlib's own header and checksum
// The default of zlib; with the full window it is what the formula in DeflatedBound counts on.
constexpr int kMemoryLevel = 8;
// One below the default of zlib: up to twice as fast, and the data come out 0 to 2% larger.
constexpr int kNormalLevel = 5;

template <typename Consumer>
void ForEachBlock(ByteStore& store, uint64_t start, uint64_t size, Consumer consume)
{
    Bytes block;
    // 150,000 bytes come as 65,536, 65,536 and 18,928; a size of 0 calls nothing. The block is
    // reused, so the consumer must not hold on to it.
    for (uint64_t done = 0; done < size; done += block.size()) {
        block.resize(static_cast<size_t>(std::min<uint64_t>(size - done, kBlockSize)));
        store.Read(start + done, block);
        consume(block);
    }
}

} // namespace

/// A zlib stream of either direction.
class ZlibStream {
public:
    /// Inflates.
    ZlibStream() : m_step(inflate), m_end(inflateEnd) { CheckStarted(inflateInit2(&m_stream, kRawWindowBits)); }

    /// Deflates.
    explicit ZlibStream(int level) : m_step(deflate), m_end(deflateEnd)
    {
        CheckStarted(deflateInit2(&m_stream, level, Z_DEFLATED, kRawWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY));
    }

    // The state that zlib allocates points back at m_stream, so the object must stay where it was
    // built.
    ZlibStream(const ZlibStream&) = delete;
    ZlibStream& operator=(const ZlibStream&) = delete;
    ~ZlibStream() { m_end(&m_stream); }

    bool HasEnded() const { return m_hasEnded; }

    /// Hands all the output that `input` yields to `consume`.
    template <typename Consumer>
    void Feed(ByteSpan input, int flush, Consumer consume)
    {
        SetInput(input);
        // A full output buffer may mean that more is to come, so it goes round again; a call that
        // then finds nothing ends with Z_BUF_ERROR, which Step accepts.
        do {
            m_stream.next_out = m_output.get();
            m_stream.avail_out = kBlockSize;
            Step(flush);
            consume(ByteSpan(m_output.get(), m_stream.next_out));
        } while (!m_hasEnded && m_stream.avail_out == 0);
    }

    // zlib keeps the pointer, so the bytes must stay in place until HasInput answers false.
    void SetInput(ByteSpan input)
    {
        m_stream.next_in = input.data();
        m_stream.avail_in = static_cast<uInt>(input.size());
    }
    bool HasInput() const { return m_stream.avail_in > 0; }

    /// Inflates what it can of the input into `output`, and answers how much that was.
    size_t Inflate(std::span<uint8_t> output)
    {
        m_stream.next_out = output.data();
        m_stream.avail_out = static_cast<uInt>(output.size());
        Step(Z_NO_FLUSH);
        return static_cast<size_t>(m_stream.next_out - output.data());
    }

    /// The deflated bytes that have not been handed out, counting a part of one.
    uint64_t Pending()
    {
        unsigned bytes = 0;
        int bits = 0;
        deflatePending(&m_stream, &bytes, &bits);
        return bytes + (bits > 0 ? 1 : 0);
    }

private:
    static void CheckStarted(int result)
    {
        if (result != Z_OK)
            throw StoreError{ERROR_NOT_ENOUGH_MEMORY};
    }

    void Step(int flush)
    {
        const int result = m_step(&m_stream, flush);
        if (result == Z_MEM_ERROR)
            throw StoreError{ERROR_NOT_ENOUGH_MEMORY};
        RequireIntact(result == Z_OK || result == Z_BUF_ERROR || result == Z_STREAM_END);
        m_hasEnded = result == Z_STREAM_END;
    }

    // Zeroed, which also makes zlib use its own allocator.
    z_stream m_stream{};
    decltype(&inflate) m_step;
    decltype(&inflateEnd) m_end;
    std::unique_ptr<uint8_t[]> m_output = std::make_unique_for_overwrite<uint8_t[]>(kBlockSize);
    bool m_hasEnded = false;
};

// 1,000,000 bytes get 244 + 61 + 0 + 80 more, which makes 1,000,385.
uint64_t DeflatedBound(uint64_t size)
{
    // The bound that zlib gives for its default settings, with room for the few bytes more that each early end of a
    // block costs.
    return size + (size >> 12) + (size >> 14) + (size >> 25) + 80;
}

uint32_t UpdateCrc(uint32_t crc, ByteSpan bytes)
{
    // An empty span may have a null pointer, for which crc32_z returns its starting value of 0,
    // and the running checksum would be lost.
    return bytes.empty() ? crc : static_cast<uint32_t>(crc32_z(crc, bytes.data(), bytes.size()));
}

void PackData(ZipEntry& entry, ByteStore& source, ZipMethod method, ByteStore& spool)
{
    // Stays so if deflating does not make the data smaller, and what the spool holds then means
    // nothing; an empty source ends up here too.
    entry.method = kMethodStored;
    entry.packedSize = entry.info.size;
    if (method == ZipMethod::Store) {
        ForEachBlock(source, 0, entry.info.size, [&](const auto& block) { entry.crc = UpdateCrc(entry.crc, block); });
        return;
    }

    ZlibStream stream(method == ZipMethod::Best ? Z_BEST_COMPRESSION : kNormalLevel);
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
    DataUnpacker unpacker(entry, dataStart);
    Bytes block(kBlockSize);
    uint64_t size = 0;
    // The checksum is compared with the last block, when earlier ones have reached the target
    // already, so a failure can leave a partial target.
    while (const size_t made = unpacker.Read(file, block)) {
        target.Write(size, std::span(block).first(made));
        size += made;
    }
}

DataPacker::DataPacker(ZipMethod method)
{
    if (method == ZipMethod::Store)
        return;
    m_stream = std::make_unique<ZlibStream>(method == ZipMethod::Best ? Z_BEST_COMPRESSION : kNormalLevel);
    m_isKeeping = true;
}

DataPacker::~DataPacker() = default;

void DataPacker::Write(ByteSpan data, ByteStore& target)
{
    m_crc = UpdateCrc(m_crc, data);
    if (m_isKeeping) {
        // With room for 10 more bytes, a write of 30 splits into 10 that are kept and 20 that
        // follow after Decide. An exact fit decides nothing yet; the next write does, with an
        // empty head, or else Finish.
        const ByteSpan head = data.first(static_cast<size_t>(std::min<uint64_t>(data.size(), kLargestKept - m_size)));
        m_kept.insert(m_kept.end(), head.begin(), head.end());
        m_size += head.size();
        data = data.subspan(head.size());
        if (data.empty()) {
            Deflate(head, Z_NO_FLUSH, target);
            return;
        }
        // The block ends here, so that what these bytes came to can be told.
        Deflate(head, Z_BLOCK, target);
        Decide(target);
    }
    m_size += data.size();
    if (m_stream) {
        Deflate(data, Z_NO_FLUSH, target);
    } else {
        target.Write(m_packedSize, data);
        m_packedSize += data.size();
    }
}

void DataPacker::Finish(ByteStore& target, ZipEntry& entry)
{
    if (m_stream) {
        Deflate({}, Z_FINISH, target);
        // A short entry never got to Decide, so the choice falls here; a tie is stored, and so is
        // an entry without data.
        if (m_isKeeping && m_packedSize >= m_size)
            StoreKept(target);
    }
    entry.info.size = m_size;
    entry.crc = m_crc;
    // StoreKept drops the stream, so its absence means stored.
    entry.method = m_stream ? kMethodDeflated : kMethodStored;
    entry.packedSize = m_packedSize;
}

void DataPacker::Deflate(ByteSpan data, int flush, ByteStore& target)
{
    m_stream->Feed(data, flush, [&](ByteSpan bytes) {
        if (bytes.empty())
            return;
        target.Write(m_packedSize, bytes);
        m_packedSize += bytes.size();
    });
}

void DataPacker::Decide(ByteStore& target)
{
    // Bits of an unfinished byte can still sit inside zlib and have to count, or the deflated data
    // would look smaller than they are.
    if (m_packedSize + m_stream->Pending() >= m_size)
        StoreKept(target);
    m_isKeeping = false;
    // Frees the memory, which clear() would hold on to.
    Bytes().swap(m_kept);
}

// What was deflated beyond them is overwritten by what follows, or left behind the entry's end.
void DataPacker::StoreKept(ByteStore& target)
{
    target.Write(0, m_kept);
    m_packedSize = m_kept.size();
    m_stream.reset();
}

DataUnpacker::DataUnpacker(const ZipEntry& entry, uint64_t dataStart)
    : m_dataStart(dataStart), m_size(entry.info.size), m_packedSize(entry.packedSize), m_expectedCrc(entry.crc)
{
    // Whatever is not stored gets inflated, so other methods must be turned away before, as
    // DataStartOf does.
    if (entry.method != kMethodStored)
        m_stream = std::make_unique<ZlibStream>();
}

DataUnpacker::~DataUnpacker() = default;

size_t DataUnpacker::Read(ByteStore& file, std::span<uint8_t> output)
{
    if (m_produced == m_size) {
        Verify(file);
        return 0;
    }
    output = output.first(static_cast<size_t>(std::min<uint64_t>(output.size(), m_size - m_produced)));
    // A zero from here does not mean the end of the data, unlike the one above.
    if (output.empty())
        return 0;
    size_t made = 0;
    if (!m_stream) {
        made = static_cast<size_t>(std::min<uint64_t>(output.size(), m_packedSize - m_consumed));
        file.Read(m_dataStart + m_consumed, output.first(made));
        m_consumed += made;
    } else {
        while (made < output.size() && !m_stream->HasEnded()) {
            if (!m_stream->HasInput() && m_consumed == m_packedSize)
                break;
            if (!m_stream->HasInput())
                LoadInput(file);
            made += m_stream->Inflate(output.subspan(made));
        }
    }
    // The data end before their size says.
    RequireIntact(made > 0);
    m_crc = UpdateCrc(m_crc, output.first(made));
    m_produced += made;
    // Checked along with the last bytes, so a reader that stops at the stated size still hears of
    // a wrong checksum.
    if (m_produced == m_size)
        Verify(file);
    return made;
}

void DataUnpacker::LoadInput(ByteStore& file)
{
    // Called only when the stream has no input left, as m_input is overwritten under it.
    m_input.resize(static_cast<size_t>(std::min<uint64_t>(m_packedSize - m_consumed, kBlockSize)));
    file.Read(m_dataStart + m_consumed, m_input);
    m_consumed += m_input.size();
    m_stream->SetInput(m_input);
}

// Neither more data nor other data than the entry says.
void DataUnpacker::Verify(ByteStore& file)
{
    if (m_isVerified)
        return;
    if (!m_stream)
        RequireIntact(m_consumed == m_packedSize);
    uint8_t beyond = 0;
    while (m_stream && !m_stream->HasEnded() && (m_stream->HasInput() || m_consumed < m_packedSize)) {
        if (!m_stream->HasInput())
            LoadInput(file);
        // One spare byte of output is enough to show that the stream goes on past the stated size.
        RequireIntact(m_stream->Inflate(std::span(&beyond, 1)) == 0);
    }
    if (m_crc != m_expectedCrc)
        throw StoreError{ERROR_CRC};
    m_isVerified = true;
}
