#pragma once

#include "framework/Handle.h"

#include <cstdint>
#include <string>
#include <unordered_map>

/// A short look into a file, which others may meanwhile write, rename or delete. Only the blocks asked for are read.
class CFileBytes {
public:
    explicit CFileBytes(const std::string& path);

    uint64_t GetSize() const { return m_size; }
    /// Why the file could not be opened or a block not be read; ERROR_SUCCESS while all is well.
    DWORD GetError() const { return m_error; }

    /// Zero for a byte that cannot be had.
    char At(uint64_t offset);
    /// The bytes from `start` up to `end` or the end of the file.
    std::string Range(uint64_t start, uint64_t end);

private:
    std::string ReadBlock(uint64_t index);

    UniqueFile m_file;
    uint64_t m_size = 0;
    DWORD m_error = ERROR_SUCCESS;
    std::unordered_map<uint64_t, std::string> m_blocks;
};
