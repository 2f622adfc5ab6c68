#include "Viewport.h"

#include "RowFormat.h"

#include <algorithm>

namespace {

/// The start of the row that lies so many rows below or above, as far as the file goes.
uint64_t StepRows(CFileBytes& file, const CRowFormat& format, uint64_t start, int rows)
{
    for (; rows > 0 && start < file.GetSize(); --rows)
        start = format.RowEnd(file, start);
    for (; rows < 0 && start > 0; ++rows)
        start = format.RowStart(file, start - 1);
    return start;
}

} // namespace

void CViewport::Show(std::string path)
{
    m_path = std::move(path);
    ScrollTo(0);
}

void CViewport::SetHeight(int rows)
{
    m_height = std::max(rows, 1);
    ScrollTo(m_top);
}

void CViewport::Move(uint64_t offset, int rows)
{
    m_rows.clear();
    m_top = m_bottom = m_fileSize = 0;
    m_error = ERROR_SUCCESS;
    if (m_path.empty())
        return;

    CFileBytes file(m_path);
    const CRowFormat& format = CRowFormat::For(file);
    m_fileSize = file.GetSize();
    const uint64_t start = offset < m_fileSize ? format.RowStart(file, offset) : m_fileSize;
    // Down to the bottom row and back, which keeps the last page full.
    const uint64_t bottom = StepRows(file, format, StepRows(file, format, start, rows), m_height);
    m_top = StepRows(file, format, bottom, -m_height);
    for (m_bottom = m_top; m_bottom < bottom;) {
        const uint64_t end = format.RowEnd(file, m_bottom);
        m_rows.push_back(format.RowText(file, m_bottom, end));
        m_bottom = end;
    }

    m_error = file.GetError();
    if (m_error != ERROR_SUCCESS)
        m_rows.clear();
}
