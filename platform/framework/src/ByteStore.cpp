#include "framework/ByteStore.h"

#include <algorithm>

namespace {

constexpr size_t kCopyBlockSize = 256 * 1024;
// Network drives refuse very large transfers.
constexpr size_t kLargestTransfer = 16 * 1024 * 1024;

OVERLAPPED PositionAt(uint64_t offset)
{
    const ULARGE_INTEGER parts{.QuadPart = offset};
    OVERLAPPED position{};
    position.Offset = parts.LowPart;
    position.OffsetHigh = parts.HighPart;
    return position;
}

DWORD TransferSize(size_t remaining)
{
    return static_cast<DWORD>(std::min(remaining, kLargestTransfer));
}

DWORD DispositionOf(FileStore::Mode mode)
{
    if (mode == FileStore::Mode::Read || mode == FileStore::Mode::Update)
        return OPEN_EXISTING;
    return mode == FileStore::Mode::CreateNew ? CREATE_NEW : OPEN_ALWAYS;
}

} // namespace

Bytes ByteStore::ReadBlock(uint64_t offset, size_t count)
{
    Bytes bytes(count);
    Read(offset, bytes);
    return bytes;
}

void ByteStore::CopyTo(uint64_t offset, uint64_t count, ByteStore& target, uint64_t targetOffset)
{
    Bytes block;
    for (uint64_t done = 0; done < count; done += block.size()) {
        block.resize(static_cast<size_t>(std::min<uint64_t>(count - done, kCopyBlockSize)));
        Read(offset + done, block);
        target.Write(targetOffset + done, block);
    }
}

FileStore::FileStore(const char* path, Mode mode)
{
    const DWORD access = mode == Mode::Read ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
    const DWORD flags =
        mode == Mode::Scratch ? FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE : FILE_ATTRIBUTE_NORMAL;
    m_file = UniqueFile(CreateFileA(path, access, FILE_SHARE_READ, nullptr, DispositionOf(mode), flags, nullptr));
    CheckStoreCall(static_cast<bool>(m_file));
    // Some file systems write a file through at close once it has been cut, so an empty one is left alone.
    if (DispositionOf(mode) == OPEN_ALWAYS && Size() != 0)
        Resize(0);
}

uint64_t FileStore::Size()
{
    LARGE_INTEGER size;
    CheckStoreCall(GetFileSizeEx(Handle(), &size));
    return static_cast<uint64_t>(size.QuadPart);
}

void FileStore::Read(uint64_t offset, std::span<uint8_t> bytes)
{
    for (DWORD done = 0; !bytes.empty(); offset += done, bytes = bytes.subspan(done)) {
        OVERLAPPED position = PositionAt(offset);
        CheckStoreCall(ReadFile(Handle(), bytes.data(), TransferSize(bytes.size()), &done, &position));
        if (done == 0)
            throw StoreError{ERROR_HANDLE_EOF};
    }
}

void FileStore::Write(uint64_t offset, ByteSpan bytes)
{
    for (DWORD done = 0; !bytes.empty(); offset += done, bytes = bytes.subspan(done)) {
        OVERLAPPED position = PositionAt(offset);
        CheckStoreCall(WriteFile(Handle(), bytes.data(), TransferSize(bytes.size()), &done, &position));
        if (done == 0)
            throw StoreError{ERROR_DISK_FULL};
    }
}

void FileStore::Resize(uint64_t size)
{
    const LARGE_INTEGER end{.QuadPart = static_cast<LONGLONG>(size)};
    CheckStoreCall(SetFilePointerEx(Handle(), end, nullptr, FILE_BEGIN) && SetEndOfFile(Handle()));
}

void FileStore::Flush()
{
    CheckStoreCall(FlushFileBuffers(Handle()));
}

FILETIME FileStore::WriteTime() const
{
    FILETIME time;
    CheckStoreCall(GetFileTime(Handle(), nullptr, nullptr, &time));
    return time;
}

void MemoryStore::Read(uint64_t offset, std::span<uint8_t> bytes)
{
    if (offset > m_bytes.size() || bytes.size() > m_bytes.size() - offset)
        throw StoreError{ERROR_HANDLE_EOF};
    std::copy_n(m_bytes.data() + offset, bytes.size(), bytes.data());
}

void MemoryStore::Write(uint64_t offset, ByteSpan bytes)
{
    if (bytes.empty())
        return;
    if (offset + bytes.size() > m_bytes.size())
        MemoryStore::Resize(offset + bytes.size());
    std::ranges::copy(bytes, m_bytes.data() + offset);
}

void MemoryStore::Resize(uint64_t size)
{
    if (size > m_bytes.max_size())
        throw StoreError{ERROR_NOT_ENOUGH_MEMORY};
    m_bytes.resize(static_cast<size_t>(size));
}
