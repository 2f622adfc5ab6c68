#pragma once

#include "framework/Win32.h"

#include <cstdint>
#include <string>
#include <vector>

#ifdef MSVIEWUT_BUILD
#define VIEWER_API __declspec(dllexport)
#else
#define VIEWER_API
#endif

/// The rows of a file that are on the screen. The file is open only while the viewport moves, and each move sees the
/// file as it is then. No move goes beyond the place at which the last row is at the bottom.
class VIEWER_API CViewport {
public:
    /// Starts at the top of a file; an empty path shows nothing.
    void Show(std::string path);
    void SetHeight(int rows);
    /// Down for a positive count.
    void ScrollBy(int rows) { Move(m_top, rows); }
    /// Brings the row that holds a byte to the top.
    void ScrollTo(uint64_t offset) { Move(offset, 0); }

    int GetHeight() const { return m_height; }
    const std::vector<std::wstring>& GetRows() const { return m_rows; }
    /// The offsets of the first byte that is shown and of the first one that is not.
    uint64_t GetTop() const { return m_top; }
    uint64_t GetBottom() const { return m_bottom; }
    uint64_t GetFileSize() const { return m_fileSize; }
    /// Why there are no rows, if the file cannot be read; else ERROR_SUCCESS.
    DWORD GetError() const { return m_error; }

private:
    void Move(uint64_t offset, int rows);

    std::string m_path;
    int m_height = 1;
    std::vector<std::wstring> m_rows;
    uint64_t m_top = 0;
    uint64_t m_bottom = 0;
    uint64_t m_fileSize = 0;
    DWORD m_error = ERROR_SUCCESS;
};
