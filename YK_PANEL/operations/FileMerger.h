#pragma once

#include "obj/PathNode.h"
#include "operations/Operation.h"
#include "operations/SplitFileHeader.h"

/// The file that a merge proposes to write: the one that the header names if that is a plain path on a drive, else
/// one of that name in `directory`.
YK_PANEL_API CString ProposeMergeOutput(const CSplitFileHeader& header, const CString& directory);

/// Puts the pieces of a split file together. Unless they prove to be the whole set, they stay and no output does.
class YK_PANEL_API CFileMerger {
public:
    /// `piece` is any piece of the set, and `header` is what it begins with.
    CFileMerger(COperation& operation, CUnknownObject& piece, CSplitFileHeader header)
        : m_operation(operation), m_piece(piece), m_header(std::move(header))
    {
    }

    void Merge(CUnknownObject& output, bool removePieces);

private:
    CYkPathNode& Directory() const { return *m_piece.GetPathNode()->GetParent(); }
    NodeRef FindPiece(uint32_t number) const;
    NodeRef AskForPiece(uint32_t number) const;
    bool IsPiece(CUnknownObject& output) const;
    bool CheckPresentPieces();
    bool HasRightLength(CUnknownObject& piece, uint32_t number) const;
    bool WriteOutput(CUnknownObject& output, bool replace, bool removePieces);
    bool Append(CUnknownObject& piece, uint32_t number, CTargetFile& output);
    bool Reject(UINT textId, const CString& piece) const;
    void RemovePieces() const;

    COperation& m_operation;
    CUnknownObject& m_piece;
    CSplitFileHeader m_header;
    CString m_outputName;
    /// Header included; it gives the length of every other piece.
    uint64_t m_firstPieceSize = 0;
};
