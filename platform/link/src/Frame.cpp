#include "link/Frame.h"

#include <utility>
#include <zlib.h>

namespace {

constexpr uint8_t kDelimiter = 0;
constexpr size_t kHeaderSize = 12;
constexpr size_t kChecksumSize = 4;
constexpr size_t kMaxStuffedSize = 2 * LineFrame::kMaxData;

// Stuffing cuts the bytes into runs at each zero, and puts the length of each run, plus one, in front of it. The
// longest run is the one that no zero follows. That costs one byte in 254 at most, whatever the data.
constexpr uint8_t kLongestRun = 0xFF;

uint32_t Checksum(ByteSpan bytes)
{
    return crc32(0, bytes.data(), static_cast<uInt>(bytes.size()));
}

void Stuff(ByteSpan plain, Bytes& output)
{
    size_t run = output.size();
    output.push_back(1);
    for (const uint8_t byte : plain) {
        if (byte != kDelimiter) {
            output.push_back(byte);
            ++output[run];
        }
        if (byte == kDelimiter || output[run] == kLongestRun) {
            run = output.size();
            output.push_back(1);
        }
    }
}

/// Empty when a run is cut short.
Bytes Unstuff(ByteSpan stuffed)
{
    Bytes plain;
    ByteReader reader(stuffed);
    while (reader.Remaining() > 0) {
        const uint8_t run = reader.ReadU8();
        ByteWriter(plain).WriteBytes(reader.ReadBytes(run - 1));
        if (run != kLongestRun && reader.Remaining() > 0)
            plain.push_back(kDelimiter);
    }
    return reader.Ok() ? plain : Bytes();
}

std::optional<LineFrame> Parse(ByteSpan plain)
{
    constexpr size_t kEmptySize = kHeaderSize + kChecksumSize;
    if (plain.size() < kEmptySize || plain.size() > kEmptySize + LineFrame::kMaxData)
        return std::nullopt;
    const ByteSpan body = plain.first(plain.size() - kChecksumSize);
    if (ByteReader(plain.last(kChecksumSize)).ReadU32() != Checksum(body))
        return std::nullopt;
    ByteReader header(body);
    return LineFrame{header.ReadU32(), header.ReadU32(), header.ReadU16(), header.ReadU16(),
                     Bytes(body.begin() + kHeaderSize, body.end())};
}

} // namespace

Bytes EncodeFrame(const LineFrame& frame)
{
    Bytes plain;
    ByteWriter writer(plain);
    writer.WriteU32(frame.from).WriteU32(frame.to).WriteU16(frame.sequence).WriteU16(frame.expected);
    writer.WriteBytes(frame.data).WriteU32(Checksum(plain));

    Bytes encoded{kDelimiter};
    Stuff(plain, encoded);
    encoded.push_back(kDelimiter);
    return encoded;
}

std::optional<LineFrame> CFrameDecoder::Take(uint8_t byte)
{
    if (byte == kDelimiter)
        return Parse(Unstuff(std::exchange(m_stuffed, {})));
    if (m_stuffed.size() < kMaxStuffedSize)
        m_stuffed.push_back(byte);
    return std::nullopt;
}
