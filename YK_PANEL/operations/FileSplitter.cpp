/*
 * Cuts a file into numbered pieces, each made of the same header and the next share of the data.
 * Begin opens the source, reads its first bytes and fills in the header; Split then writes the
 * pieces in order, all from one open input, whose position therefore has to fit the piece in hand.
 * When a piece is tried again, Rewind restores that position. Finish checks that the source has
 * ended, and only after that may it be removed.
 */
#include "operations/FileSplitter.h"

#include "framework/Path.h"
#include "framework/Time.h"
#include "framework/WinApp.h"
#include "obj/Alerts.h"
#include "operations/ObjectChecks.h"
#include "operations/TargetFile.h"
#include "resources/OperationIds.h"
#include "resources/PathIds.h"

#include <algorithm>

bool CFileSplitter::CanSplit(CUnknownObject& source)
{
    // The pieces keep the path in a field of MAX_PATH bytes, and the merge takes the file's name from its end.
    if (const CString path = source.GetFullName(); path.GetLength() >= MAX_PATH) {
        AfxMessageBox(FormatText(IDS_PATH_TOO_LONG, source.GetPathName(), source.GetName()),
                      MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    source.FillAttributes(true);
    const uint64_t size = source.GetSize();
    // The header stores the size in 32 bits, so 4294967295 bytes is the most that a file can have.
    if (size > 0 && size <= UINT32_MAX)
        return true;
    FileAlert(size == 0 ? IDS_SPLIT_EMPTY : IDS_SPLIT_TOO_LARGE, source.GetPathNode()->GetDisplayPath());
    return false;
}

void CFileSplitter::Split(CYkPathNode& directory, bool removeSource)
{
    m_sourceFate = removeSource ? CTargetFile::SourceFate::Goes : CTargetFile::SourceFate::Stays;
    if (!Begin())
        return;
    for (uint32_t written = 0; written < m_header.pieceCount; ++written) {
        if (m_operation.User().PollCancel())
            return;
        if (const PieceOutcome outcome = WritePiece(directory, written + 1); outcome != PieceOutcome::Written) {
            // Whoever cancels or answers No knows what stays; after a failure the user is told.
            if (outcome == PieceOutcome::Failed && !m_operation.User().PollCancel())
                TellFinishedPieces(directory, written);
            return;
        }
    }
    // The source goes only if it was read to its end and the container that holds the pieces has
    // been flushed.
    if (Finish() && removeSource && FlushContainerOf(directory)) {
        TryOrTell(m_source, IDS_SOURCE_NOT_REMOVED, directory.GetDisplayPath(), [this] { return m_source.Remove(); });
    }
}

bool CFileSplitter::Begin()
{
    if (!m_input.emplace(m_source, OpenMode::Read) || !CanSplit(m_source))
        return false;
    const uint64_t size = m_source.GetSize();
    // All these bytes go into piece 1, so there may be no more of them than its share or than the
    // file has. With 500 data bytes per piece and a file of 300, at most 300 are read.
    const auto wanted =
        static_cast<uint32_t>(std::min<uint64_t>({CSplitFileHeader::kCheckedBytes, DataPerPiece(), size}));
    const auto start = ReadUpTo(*m_input, wanted);
    if (!start || start->size() != wanted)
        return FailToRead();
    m_start = *start;

    m_header.pieceCount = static_cast<uint32_t>(PieceCountFor(size, m_pieceSize));
    m_header.fileSize = static_cast<uint32_t>(size);
    m_header.path = m_source.GetFullName();
    // Nobody reads the time back, so one that the field cannot hold is no reason to refuse the file.
    m_header.modified =
        static_cast<uint32_t>(std::clamp<int64_t>(CTime(m_source.GetModifiedTime()).GetTime(), 0, UINT32_MAX));
    m_header.check = m_header.CheckValueFor(m_start);
    m_operation.User().SetTotalRange(size);
    return true;
}

CFileSplitter::PieceOutcome CFileSplitter::WritePiece(CYkPathNode& directory, uint32_t number)
{
    const NodeRef node = directory.NewChildObject(PieceName(m_source.GetName(), number), true);
    if (!node) {
        FileAlert(IDS_BAD_DESTINATION, directory.GetDisplayPath());
        return PieceOutcome::Failed;
    }
    CUnknownObject& piece = *node->Object();
    const CString name = piece.GetFullName();
    if (name.IsEmpty() || IsDosDeviceName(name))
        return PieceOutcome::Failed;

    // With 1000 data bytes per piece and a file of 2500, piece 3 starts at 2000 and gets the 500
    // that are left.
    const uint64_t offset = (number - 1) * DataPerPiece();
    const uint64_t length = std::min(DataPerPiece(), m_header.fileSize - offset);
    // Begin has already read these bytes from the input, so piece 1 takes them from memory.
    const ByteSpan start = number == 1 ? m_start : ByteSpan();
    for (;;) {
        // Asked on each attempt, because a changed diskette may hold a file of that name too.
        const TargetAction action = m_operation.ConfirmOverwrite(m_source, piece, {});
        // A set with a gap could not be merged, so declining one piece ends the whole split.
        if (action == TargetAction::Skip)
            return PieceOutcome::Declined;
        // Counts as a failure here; Split asks PollCancel to find out whether it was the user who
        // stopped.
        if (action == TargetAction::Cancel)
            return PieceOutcome::Failed;
        m_operation.NoteProcessed();
        m_operation.BeginFile(m_header.path, name, length);
        const TransferResult result = WriteData(piece, action == TargetAction::Replace, start, length - start.size());
        if (result == TransferResult::Complete)
            break;
        // The next attempt needs the input where this one began: at 1000 for piece 2 in the
        // example above, and just after the bytes in memory for piece 1.
        if (!ReportOrChangeDiskette(result, m_header.path, piece) || !Rewind(offset + start.size()))
            return PieceOutcome::Failed;
    }
    // Added only once the piece is complete, so that repeated attempts do not count twice.
    m_operation.Advance(length);
    return PieceOutcome::Written;
}

void CFileSplitter::TellFinishedPieces(const CYkPathNode& directory, uint32_t finished) const
{
    if (finished == 0)
        return;
    const CString first = WithBackslash(directory.GetDisplayPath()) + PieceName(m_source.GetName(), 1);
    const CString text = finished == 1
                             ? FormatText(IDS_SPLIT_PIECE_STAYS, first)
                             : FormatText(IDS_SPLIT_PIECES_STAY, first, PieceName(m_source.GetName(), finished));
    AfxMessageBox(text, MB_ICONINFORMATION);
}

/// Writes the header, then `start`, then `rest` bytes of the source.
TransferResult CFileSplitter::WriteData(CUnknownObject& piece, bool replace, ByteSpan start, uint64_t rest)
{
    Bytes front = m_header.Serialize();
    ByteWriter(front).WriteBytes(start);
    CTargetFile output(piece);
    // The size announced is that of the whole piece: `front` holds the header and the start, and
    // `rest` leaves both out.
    if (!output.Open(replace, front.size() + rest))
        return TransferResult::Stopped;
    if (!output.Write(front.data(), static_cast<DWORD>(front.size())))
        return TransferResult::WriteFailed;
    if (const TransferResult result = m_operation.Transfer(*m_input, output, rest); result != TransferResult::Complete)
        return result;
    // A transfer may end as complete although the source ran out early, which would leave the
    // piece shorter than its place in the set demands.
    if (m_operation.GetFilePosition() != rest)
        return TransferResult::ReadFailed;
    return output.Commit(m_source.GetModifiedTime(), m_sourceFate) ? TransferResult::Complete : TransferResult::Stopped;
}

/// Objects cannot seek, so the source is read again from its start.
bool CFileSplitter::Rewind(uint64_t position)
{
    if (!m_input.emplace(m_source, OpenMode::Read))
        return false;
    while (position > 0) {
        const auto bytes =
            ReadUpTo(*m_input, static_cast<uint32_t>(std::min<uint64_t>(position, COperation::kChunkSize)));
        // An empty read means that the source now ends before the position; without this test the
        // loop would never finish.
        if (!bytes || bytes->empty())
            return FailToRead();
        if (m_operation.User().PollCancel())
            return false;
        position -= bytes->size();
    }
    return true;
}

/// Makes sure that the pieces hold all of the source.
bool CFileSplitter::Finish()
{
    const auto more = ReadUpTo(*m_input, 1);
    // One more byte means that the source has grown since Begin took its size, so the pieces lack
    // its end and the split counts as failed.
    return more && more->empty() ? m_input->Close() : FailToRead();
}

bool CFileSplitter::FailToRead() const
{
    ReportTransfer(TransferResult::ReadFailed, m_source.GetFullName());
    return false;
}
