/*
 * Converts between the header at the start of a split file's pieces and its bytes, and works out
 * how a file divides into pieces. Parse and Serialize must go through the fields in the same order
 * with the same widths: 284 bytes, of which the path takes 260. ReadPieceHeader ties the reading
 * side together: it opens a piece, has ReadUpTo fetch at most a header's length and leaves it to
 * Parse to refuse what is too short or has another signature.
 */
#include "operations/SplitFileHeader.h"

#include <algorithm>

namespace {

constexpr size_t kReservedBytes = 4;
constexpr size_t kPathBytes = 260;

uint64_t DivideRoundingUp(uint64_t amount, uint64_t divisor)
{
    // Adding the remainder's 0 or 1 cannot overflow, as adding divisor - 1 to the amount first
    // could. 10 by 4 gives 2 + 1 = 3, and 8 by 4 gives 2. The divisor must not be 0.
    return amount / divisor + (amount % divisor != 0);
}

} // namespace

std::optional<CSplitFileHeader> CSplitFileHeader::Parse(ByteSpan bytes)
{
    ByteReader reader(bytes);
    const uint32_t signature = reader.ReadU32();
    CSplitFileHeader header;
    header.pieceCount = reader.ReadU32();
    header.fileSize = reader.ReadU32();
    header.path = reader.Skip(kReservedBytes).ReadText(kPathBytes);
    header.modified = reader.ReadU32();
    header.check = reader.ReadU32();
    // The reads are checked together here, so fields filled from input that was too short never
    // reach the caller.
    return reader.Ok() && signature == kSplitSignature ? std::optional(header) : std::nullopt;
}

Bytes CSplitFileHeader::Serialize() const
{
    Bytes bytes;
    ByteWriter writer(bytes);
    writer.WriteU32(kSplitSignature).WriteU32(pieceCount).WriteU32(fileSize).Fill(kReservedBytes);
    writer.WriteText(path, kPathBytes).WriteU32(modified).WriteU32(check);
    return bytes;
}

uint32_t CSplitFileHeader::CheckValueFor(ByteSpan start) const
{
    Bytes padded(start.begin(), start.end());
    // Cuts longer data to 64 bytes and fills shorter data up with zeros, so the loop takes exactly
    // 16 whole words. The zeros leave the XOR unchanged: with 3 pieces and no data the value is 3.
    padded.resize(kCheckedBytes);
    uint32_t value = pieceCount;
    for (ByteReader reader(padded); reader.Remaining() > 0;)
        value ^= reader.ReadU32();
    return value;
}

std::optional<uint64_t> CSplitFileHeader::DataLengthOf(uint32_t number, uint64_t firstPieceSize) const
{
    if (pieceCount == 0 || firstPieceSize <= kSplitHeaderSize)
        return std::nullopt;
    const uint64_t perPiece = firstPieceSize - kSplitHeaderSize;
    const uint64_t beforeLast = (pieceCount - 1) * perPiece;
    // The last piece must hold at least one byte and no more than the others. With 100 data bytes
    // per piece and 3 pieces, a file of 250 bytes leaves 50 for the last; 200 would leave it none
    // and 301 would leave it 101, so both are refused. An empty file is refused too.
    if (beforeLast >= fileSize || fileSize - beforeLast > perPiece)
        return std::nullopt;
    return number < pieceCount ? perPiece : fileSize - beforeLast;
}

std::optional<CSplitFileHeader> ReadPieceHeader(CUnknownObject& piece)
{
    const CIgnoreErrorsScope quiet(piece);
    COpenObject file(piece, OpenMode::Read);
    const auto bytes = file ? ReadUpTo(file, kSplitHeaderSize) : std::nullopt;
    return bytes ? CSplitFileHeader::Parse(*bytes) : std::nullopt;
}

std::optional<Bytes> ReadUpTo(COpenObject& file, uint32_t count)
{
    Bytes bytes(count);
    DWORD filled = 0;
    // A read may bring fewer bytes than asked for, so it is repeated until the count is reached. A
    // read of 0 bytes is the end of the file and no failure.
    while (filled < count) {
        const auto read = file.Read(bytes.data() + filled, count - filled);
        if (!read)
            return std::nullopt;
        if (*read == 0)
            break;
        filled += *read;
    }
    bytes.resize(filled);
    return bytes;
}

CString PieceName(const CString& name, uint32_t number)
{
    const int dot = name.ReverseFind('.');
    // Only the last extension gives way: "data.tar.gz" with 2 becomes "DATA.TAR.002". The number
    // has at least three digits, and 1000 gets four.
    return FormatText("%s.%03d", ToUpper(dot == CString::kNotFound ? name : name.Left(dot)), number);
}

uint64_t PieceCountFor(uint64_t fileSize, uint64_t pieceSize)
{
    return DivideRoundingUp(fileSize, pieceSize - kSplitHeaderSize);
}

uint64_t PieceSizeFor(uint64_t fileSize, uint64_t pieceCount)
{
    // A count of 0 is taken as 1, which keeps the divisor from being 0. For 1000 bytes in 4 pieces
    // the result is 250 plus the header.
    return DivideRoundingUp(fileSize, std::max<uint64_t>(pieceCount, 1)) + kSplitHeaderSize;
}
