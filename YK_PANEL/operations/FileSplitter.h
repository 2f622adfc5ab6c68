#pragma once

#include "obj/PathNode.h"
#include "operations/Operation.h"
#include "operations/SplitFileHeader.h"
#include "operations/TargetFile.h"

/// Writes a file as numbered pieces. When it fails or is cancelled, the source and the finished pieces stay, and after
/// a failure the user is told which pieces those are.
class YK_PANEL_API CFileSplitter {
public:
    /// Whether the header can describe the file as it is now. If not, the user has been told.
    static bool CanSplit(CUnknownObject& source);

    /// `pieceSize` includes the header and must exceed it.
    CFileSplitter(COperation& operation, CUnknownObject& source, uint64_t pieceSize)
        : m_operation(operation), m_source(source), m_pieceSize(pieceSize)
    {
    }

    void Split(CYkPathNode& directory, bool removeSource);

private:
    enum class PieceOutcome { Written, Declined, Failed };

    bool Begin();
    PieceOutcome WritePiece(CYkPathNode& directory, uint32_t number);
    void TellFinishedPieces(const CYkPathNode& directory, uint32_t finished) const;
    TransferResult WriteData(CUnknownObject& piece, bool replace, ByteSpan start, uint64_t rest);
    bool Rewind(uint64_t position);
    bool Finish();
    bool FailToRead() const;
    uint64_t DataPerPiece() const { return m_pieceSize - kSplitHeaderSize; }

    COperation& m_operation;
    CUnknownObject& m_source;
    uint64_t m_pieceSize;
    std::optional<COpenObject> m_input;
    CSplitFileHeader m_header;
    /// The bytes that were read ahead for the check value.
    Bytes m_start;
    CTargetFile::SourceFate m_sourceFate = CTargetFile::SourceFate::Stays;
};
