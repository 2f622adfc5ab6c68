/*
 * Holds the edited bytes as an ordered list of pieces, each a stretch of the loaded data or one
 * typed byte. Edits split pieces and then mark or insert a single byte; reading and writing walk
 * the list from its start. The piece lengths add up to the data's length. If the data rests on the
 * loaded file itself, WriteTo closes that file and OnSaveEnded has to follow.
 */
#include "hex/HexData.h"

#include <algorithm>

namespace {

/// Nobody may write to the file while the data rests on it.
std::unique_ptr<CFile> OpenToKeep(const CString& path)
{
    return std::make_unique<CFile>(path, CFile::Mode::Read, CFile::Share::Read);
}

} // namespace

CHexData::CHexData(CFile& file, StorageMode mode) : m_mode(mode)
{
    if (mode == StorageMode::Memory)
        m_memory = file.ReadToEnd();
    else
        m_file = mode == StorageMode::File ? OpenToKeep(file.GetFilePath()) : MakeTemporaryCopy(file);
    const std::uint64_t length = m_file ? m_file->GetLength() : m_memory.size();
    if (length > INT_MAX)
        throw CFileException(CFileException::Action::Read, file.GetFilePath(), ERROR_FILE_TOO_LARGE);
    StartUnchanged(static_cast<int>(length));
}

void CHexData::StartUnchanged(int length)
{
    m_length = length;
    m_pieces = {{0, length, std::nullopt}};
}

Bytes CHexData::Read(int position, int count) const
{
    Bytes bytes(std::clamp(m_length - position, 0, count));
    std::span<std::uint8_t> rest = bytes;
    // With pieces of 3, 1 and 6 bytes, Read(2, 4) takes 1 byte from the first, 1 from the second
    // and 2 from the third; the position is 0 from the second piece on.
    for (auto piece = m_pieces.begin(); !rest.empty(); ++piece) {
        if (position < piece->length) {
            const auto part = rest.first(std::min<std::size_t>(rest.size(), piece->length - position));
            ReadPiece(*piece, position, part);
            rest = rest.subspan(part.size());
        }
        position = std::max(position - piece->length, 0);
    }
    return bytes;
}

void CHexData::ReadPiece(const Piece& piece, int skipped, std::span<std::uint8_t> buffer) const
{
    if (piece.typed) {
        buffer.front() = *piece.typed;
    } else if (m_file) {
        m_file->Seek(piece.start + skipped);
        m_file->ReadExactly(buffer);
    } else {
        std::copy_n(m_memory.begin() + piece.start + skipped, buffer.size(), buffer.begin());
    }
}

std::vector<CHexData::Piece>::iterator CHexData::SplitAt(int position)
{
    auto piece = m_pieces.begin();
    for (; piece != m_pieces.end() && position >= piece->length; ++piece)
        position -= piece->length;
    if (position == 0)
        return piece;
    // A typed piece has length 1 and is never cut, so the tail is loaded data. Position 4 in {0,
    // 10} gives {0, 4} and {4, 6}.
    const Piece tail{piece->start + position, piece->length - position, std::nullopt};
    piece->length = position;
    return m_pieces.insert(piece + 1, tail);
}

void CHexData::Overwrite(int position, std::uint8_t value)
{
    // The far edge is cut first, because a later insertion could invalidate the iterator to the
    // byte. For position 3 of 10 the pieces become {0, 4}, {4, 6}, then {0, 3}, {3, 1}, {4, 6}.
    SplitAt(position + 1);
    SplitAt(position)->typed = value;
}

void CHexData::Insert(int position, std::uint8_t value)
{
    m_pieces.insert(SplitAt(position), {0, 1, value});
    ++m_length;
}

void CHexData::WriteTo(CFile& target)
{
    for (const Piece& piece : m_pieces) {
        if (piece.typed)
            target.Write(&*piece.typed, 1);
        else if (m_file)
            CopyFileRange(*m_file, piece.start, piece.length, target);
        else
            target.Write(ByteSpan(m_memory).subspan(piece.start, piece.length));
    }
    if (m_mode == StorageMode::File)
        m_file->Close();
}

void CHexData::OnSaveEnded(bool saved, const CString& path)
{
    if (m_mode != StorageMode::File || m_file->IsOpen())
        return;
    // The saved file holds the pieces in order, so one stretch covers it; after a failure the old
    // pieces still fit the old file.
    if (saved)
        StartUnchanged(m_length);
    // Should this fail, the closed file stays, and refuses to be read or saved.
    m_file = OpenToKeep(saved ? path : m_file->GetFilePath());
}
