#pragma once

#include "hex/HexStorage.h"

#include <optional>
#include <vector>

/// The bytes that the hex view edits. What was loaded is never written to: the data is a list of stretches of that and
/// of typed bytes, so an insertion costs the same in a file of any size. Whatever touches a file may throw.
class YK_EDIT_API CHexData {
public:
    /// Empty.
    CHexData() = default;
    /// The file must be shorter than 2 GB.
    CHexData(CFile& file, StorageMode mode);

    int GetLength() const { return m_length; }
    /// Fewer bytes at the end of the data.
    Bytes Read(int position, int count) const;
    /// The position must lie inside the data.
    void Overwrite(int position, std::uint8_t value);
    /// The position may be the end of the data.
    void Insert(int position, std::uint8_t value);

    /// Writes the data, and lets go of the loaded file so that the new one can take its place. Call `OnSaveEnded` next.
    void WriteTo(CFile& target);
    /// Goes on with the file that was saved, or else with the one that was loaded.
    void OnSaveEnded(bool saved, const CString& path);

private:
    struct Piece {
        int start; ///< in what was loaded
        int length;
        /// Set for a single byte that was typed.
        std::optional<std::uint8_t> typed;
    };

    void StartUnchanged(int length);
    /// Makes a piece begin at the position, and answers that piece or the end of the list.
    std::vector<Piece>::iterator SplitAt(int position);
    void ReadPiece(const Piece& piece, int skipped, std::span<std::uint8_t> buffer) const;

    StorageMode m_mode = StorageMode::Memory;
    Bytes m_memory;
    std::unique_ptr<CFile> m_file;
    std::vector<Piece> m_pieces;
    int m_length = 0;
};
