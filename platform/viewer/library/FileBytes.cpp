/*
 * Gives access to single bytes of a file by reading blocks of 4096 bytes on demand. Range calls
 * At, which calls ReadBlock for a block not yet in m_blocks, where it then stays. After the first
 * error no more is read, and new blocks consist of zeros.
 */
#include "FileBytes.h"

#include <algorithm>

namespace {

constexpr DWORD kBlockSize = 4096;
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

} // namespace

CFileBytes::CFileBytes(const std::string& path)
    : m_file(CreateFile(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr))
{
    LARGE_INTEGER size;
    if (m_file && GetFileSizeEx(m_file.Get(), &size))
        m_size = size.QuadPart;
    else
        m_error = GetLastError();
}

char CFileBytes::At(uint64_t offset)
{
    // One lookup either finds the block or makes room for it. Offset 5000 is byte 904 of block 1.
    const auto [block, isNew] = m_blocks.try_emplace(offset / kBlockSize);
    if (isNew)
        block->second = ReadBlock(block->first);
    return block->second[offset % kBlockSize];
}

std::string CFileBytes::Range(uint64_t start, uint64_t end)
{
    std::string bytes;
    // The end is cut to the file's size, so a start beyond it gives an empty string.
    for (uint64_t offset = start; offset < std::min(end, m_size); ++offset)
        bytes += At(offset);
    return bytes;
}

std::string CFileBytes::ReadBlock(uint64_t index)
{
    // Filled with zeros first, so that the part a short read leaves out at the end of the file is
    // defined.
    std::string block(kBlockSize, '\0');
    const LARGE_INTEGER position{.QuadPart = static_cast<LONGLONG>(index * kBlockSize)};
    DWORD count = 0;
    if (m_error == ERROR_SUCCESS && !(SetFilePointerEx(m_file.Get(), position, nullptr, FILE_BEGIN) &&
                                      ReadFile(m_file.Get(), block.data(), kBlockSize, &count, nullptr)))
        m_error = GetLastError();
    return block;
}
