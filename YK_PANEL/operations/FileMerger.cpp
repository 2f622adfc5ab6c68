/*
 * Joins the numbered pieces of a split file into one output. Each piece holds a header, which has
 * to be the same in all of them, and then its share of the data; the size of piece 1 determines
 * how long the others must be. Merge tests the pieces that are present, asks about overwriting,
 * appends piece after piece, and commits the output once the last has passed. The pieces are
 * removed, if that is wanted, only after the commit and after the output's container has been
 * flushed.
 */
#include "operations/FileMerger.h"

#include "framework/EntryName.h"
#include "framework/Path.h"
#include "framework/WinApp.h"
#include "obj/Alerts.h"
#include "operations/ObjectChecks.h"
#include "operations/TargetFile.h"
#include "resources/FrameIds.h"
#include "resources/OperationIds.h"

#include <algorithm>
#include <charconv>

namespace {

bool IsPlainDrivePath(const CString& path)
{
    // The path was read from a file, so each of its elements has to be a safe name before it is
    // proposed as a place to write to. For C:\DOCS\A.TXT these are DOCS and A.TXT.
    return DriveLetterOf(path) && path[2] == '\\' && path.GetLength() < MAX_PATH && !LastElement(path).IsEmpty() &&
           std::ranges::all_of(SplitEntryPath(path.View().substr(kDriveRootLength)), IsSafeName);
}

/// The number that is the name's extension; 0 for any other.
uint32_t NumberOf(std::string_view name)
{
    // Without a dot, rfind gives npos, and adding 1 wraps to 0, so the whole name is parsed.
    // DATA.003 gives 3, and so does DATA.3X, since from_chars stops at the first character that is
    // no digit. DATA.TXT, or a number too large for 32 bits, leaves 0.
    name.remove_prefix(name.rfind('.') + 1);
    uint32_t number = 0;
    std::from_chars(name.data(), name.data() + name.size(), number);
    return number;
}

} // namespace

CString ProposeMergeOutput(const CSplitFileHeader& header, const CString& directory)
{
    if (IsPlainDrivePath(header.path))
        return header.path;
    return WithBackslash(directory) + MakeSafeName(ToWide(LastElement(header.path)));
}

void CFileMerger::Merge(CUnknownObject& output, bool removePieces)
{
    m_outputName = output.GetFullName();
    // Has to come before any writing: an output that is itself a piece would be overwritten while
    // its data is still needed.
    if (IsPiece(output)) {
        FileAlert(IDS_OUTPUT_IS_PIECE, m_outputName);
        return;
    }
    if (!CheckPresentPieces())
        return;
    m_operation.SetSingleFile(true);
    const TargetAction action = m_operation.ConfirmOverwrite(m_piece, output, {});
    if (action == TargetAction::Skip || action == TargetAction::Cancel)
        return;
    m_operation.NoteProcessed();
    m_operation.User().SetTotalRange(m_header.fileSize);
    if (WriteOutput(output, action == TargetAction::Replace, removePieces) && removePieces &&
        FlushContainerOf(*output.GetPathNode()->GetParent()))
        RemovePieces();
}

NodeRef CFileMerger::FindPiece(uint32_t number) const
{
    NodeRef piece = Directory().FindEntry(PieceName(m_piece.GetName(), number));
    // A directory that bears the name of a piece counts as a missing piece.
    return piece && piece->Object()->IsFile() ? std::move(piece) : NodeRef();
}

NodeRef CFileMerger::AskForPiece(uint32_t number) const
{
    for (;;) {
        if (NodeRef piece = FindPiece(number))
            return piece;
        const CString name = WithBackslash(Directory().GetDisplayPath()) + PieceName(m_piece.GetName(), number);
        // Only a diskette can be changed, so elsewhere a missing piece ends the merge at once. On
        // a diskette the loop looks again after each OK.
        if (!IsOnDiskette(name)) {
            FileAlert(IDS_PIECE_MISSING, name);
            return {};
        }
        if (FileAlert(IDS_INSERT_PIECE, name, MB_OKCANCEL | MB_ICONINFORMATION) != IDOK)
            return {};
    }
}

/// By its name, even if that piece is missing or damaged, or by its contents under whatever name.
bool CFileMerger::IsPiece(CUnknownObject& output) const
{
    const uint32_t number = NumberOf(output.GetName());
    if (number >= 1 && number <= m_header.pieceCount) {
        const NodeRef piece = Directory().NewChildObject(PieceName(m_piece.GetName(), number), true);
        if (piece && piece->IsSameAs(*output.GetPathNode()))
            return true;
    }
    return ReadPieceHeader(output) == m_header;
}

/// Those that are there now: of a set on diskettes, only the pieces on the one in the drive.
bool CFileMerger::CheckPresentPieces()
{
    const NodeRef first = FindPiece(1);
    // Without piece 1 there is nothing to measure the others by, so the test is left to Append,
    // which repeats it for each piece.
    if (!first)
        return true;
    first->Object()->FillAttributes(true);
    m_firstPieceSize = first->Object()->GetSize();
    for (uint32_t number = 1; number <= m_header.pieceCount; ++number) {
        const NodeRef piece = FindPiece(number);
        if (piece && !HasRightLength(*piece->Object(), number))
            return false;
    }
    return true;
}

/// Tells of the piece unless it has the length that its number gives it. Piece 1 is the one to blame when its own
/// length fits no set of its header's.
bool CFileMerger::HasRightLength(CUnknownObject& piece, uint32_t number) const
{
    piece.FillAttributes(true);
    const auto length = m_header.DataLengthOf(number, m_firstPieceSize);
    return (length && piece.GetSize() == kSplitHeaderSize + *length) ||
           Reject(IDS_PIECES_WRONG_SIZE, piece.GetFullName());
}

bool CFileMerger::WriteOutput(CUnknownObject& output, bool replace, bool removePieces)
{
    CTargetFile file(output);
    if (!file.Open(replace, m_header.fileSize)) {
        FileAlert(IDS_NO_SUCH_PATH, m_outputName);
        return false;
    }
    FILETIME modified{};
    for (uint32_t done = 0; done < m_header.pieceCount; ++done) {
        // A cancel becomes an empty node, so that it leaves the same way as a missing piece,
        // without a commit.
        const NodeRef piece = m_operation.User().PollCancel() ? NodeRef() : AskForPiece(done + 1);
        if (!piece || !Append(*piece->Object(), done + 1, file))
            return false;
        // Overwritten by each piece, so the output gets the time of the last one.
        modified = piece->Object()->GetModifiedTime();
    }
    return file.Commit(modified, removePieces ? CTargetFile::SourceFate::Goes : CTargetFile::SourceFate::Stays);
}

bool CFileMerger::Append(CUnknownObject& piece, uint32_t number, CTargetFile& output)
{
    const CString name = piece.GetFullName();
    if (number == 1) {
        // Measured anew, because CheckPresentPieces may not have found piece 1, and every later
        // length depends on this one.
        piece.FillAttributes(true);
        m_firstPieceSize = piece.GetSize();
    }
    if (!HasRightLength(piece, number))
        return false;
    // The value is there, since HasRightLength turns down a piece for which there is none.
    const uint64_t length = *m_header.DataLengthOf(number, m_firstPieceSize);
    m_operation.BeginFile(name, m_outputName, piece.GetSize());
    COpenObject input(piece, OpenMode::Read);
    if (!input)
        return false;
    const auto header = ReadUpTo(input, kSplitHeaderSize);
    // In piece 1 this must be the same number of bytes that CFileSplitter took for its check
    // value: kCheckedBytes, or all the data of the piece if that is less.
    const auto checked = static_cast<uint32_t>(std::min<uint64_t>(CSplitFileHeader::kCheckedBytes, length));
    const auto start = header ? ReadUpTo(input, checked) : std::nullopt;
    if (!start) {
        ReportTransfer(TransferResult::ReadFailed, name);
        return false;
    }
    // The check value covers the first data bytes of the file, so only piece 1 can be held against
    // it.
    if (CSplitFileHeader::Parse(*header) != m_header ||
        (number == 1 && m_header.CheckValueFor(*start) != m_header.check))
        return Reject(IDS_FOREIGN_PIECE, name);

    // The bytes read for the check have left the input and are written from memory. If 1000 of
    // 5000 were read, the transfer moves the other 4000.
    const TransferResult result = output.Write(start->data(), static_cast<DWORD>(start->size()))
                                      ? m_operation.Transfer(input, output, length - start->size())
                                      : TransferResult::WriteFailed;
    ReportTransfer(result, name);
    const uint64_t merged = start->size() + m_operation.GetFilePosition();
    m_operation.Advance(merged);
    if (result != TransferResult::Complete)
        return false;
    // The piece may have changed since its length was taken.
    const auto beyond = ReadUpTo(input, 1);
    if (!beyond) {
        ReportTransfer(TransferResult::ReadFailed, name);
        return false;
    }
    // A smaller sum means that the piece has shrunk, and a byte beyond the end means that it has
    // grown.
    if (merged != length || !beyond->empty())
        return Reject(IDS_PIECES_WRONG_SIZE, name);
    return input.Close();
}

bool CFileMerger::Reject(UINT textId, const CString& piece) const
{
    AfxMessageBox(FormatText(textId, piece, m_outputName), MB_OK | MB_ICONEXCLAMATION);
    return false;
}

void CFileMerger::RemovePieces() const
{
    // A piece that is no longer found is passed over, and a failed removal does not keep the loop
    // from the others.
    for (uint32_t done = 0; done < m_header.pieceCount; ++done) {
        // Of a set on diskettes only the last is in the drive, and what else is on it may be another set's.
        const NodeRef piece = FindPiece(done + 1);
        if (piece && (!IsOnDiskette(piece->GetDisplayPath()) || ReadPieceHeader(*piece->Object()) == m_header)) {
            CUnknownObject& object = *piece->Object();
            TryOrTell(object, IDS_SOURCE_NOT_REMOVED, m_outputName, [&] { return object.Remove(); });
        }
    }
}
