#pragma once

#include "FileBytes.h"

/// How a file falls into rows. A row is known by the offset of its first byte, and is found from the bytes around it,
/// so that any place of any file is reached at once.
class CRowFormat {
public:
    /// Text for a file that has no zero byte near its start, else a hex dump.
    static const CRowFormat& For(CFileBytes& file);

    /// The start of the row that holds a byte of the file.
    virtual uint64_t RowStart(CFileBytes& file, uint64_t offset) const = 0;
    /// The start of the next row, or the file's size.
    virtual uint64_t RowEnd(CFileBytes& file, uint64_t start) const = 0;
    virtual std::wstring RowText(CFileBytes& file, uint64_t start, uint64_t end) const = 0;

protected:
    ~CRowFormat() = default;
};
