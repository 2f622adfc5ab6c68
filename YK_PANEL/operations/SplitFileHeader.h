#pragma once

#include "PanelApi.h"
#include "framework/Bytes.h"
#include "obj/OpenObject.h"
#include "obj/SplitFormat.h"

#include <optional>

/// What every piece of a split file begins with; it is the same in all of them.
struct YK_PANEL_API CSplitFileHeader {
    /// How many bytes of the first piece's data go into the check value.
    static constexpr uint32_t kCheckedBytes = 64;

    /// Nothing unless the bytes are a whole header with the signature.
    static std::optional<CSplitFileHeader> Parse(ByteSpan bytes);
    Bytes Serialize() const;
    /// The check value of a set of this many pieces whose data begin with `start`.
    uint32_t CheckValueFor(ByteSpan start) const;
    /// The data that piece `number` of this set holds when piece 1, header included, is `firstPieceSize` bytes long:
    /// that much in every piece but the last, which has the rest. Nothing when no set can have such a first piece.
    std::optional<uint64_t> DataLengthOf(uint32_t number, uint64_t firstPieceSize) const;
    bool operator==(const CSplitFileHeader&) const = default;

    uint32_t pieceCount = 0;
    uint32_t fileSize = 0;
    /// Where the file was split. It is outside input.
    CString path;
    uint32_t modified = 0;
    uint32_t check = 0;
};

/// The header of a piece; nothing for any other file. Shows no message.
YK_PANEL_API std::optional<CSplitFileHeader> ReadPieceHeader(CUnknownObject& piece);
/// The next `count` bytes of a file, or as many as it has left; nothing when a read failed.
std::optional<Bytes> ReadUpTo(COpenObject& file, uint32_t count);

/// The name of a file or of one of its pieces, in upper case, with a piece's number for its extension.
YK_PANEL_API CString PieceName(const CString& name, uint32_t number);
/// `pieceSize` includes the header and must exceed it.
YK_PANEL_API uint64_t PieceCountFor(uint64_t fileSize, uint64_t pieceSize);
YK_PANEL_API uint64_t PieceSizeFor(uint64_t fileSize, uint64_t pieceCount);
