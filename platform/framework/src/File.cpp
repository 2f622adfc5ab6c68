/*
 * Reads and writes a file through a Win32 handle, in pieces small enough for one transfer, and
 * throws CFileException with the path and the system's error code when a call fails. Open reports
 * failure by its result instead, and the constructor turns that into an exception. Attach starts
 * each file afresh by replacing handle, path and recorded write error; m_writeError then keeps the
 * first failure to write, flush or close.
 */
#include "framework/File.h"

#include "framework/Bytes.h"

namespace {

using Action = CFileException::Action;

// Network drives refuse very large single transfers.
constexpr std::size_t kMaxTransfer = 8 * 1024 * 1024;

DWORD TransferSize(std::size_t count)
{
    return static_cast<DWORD>(std::min(count, kMaxTransfer));
}

} // namespace

CFile::CFile(const CString& path, Mode mode, Share share)
{
    if (!Open(path, mode, share))
        Fail(mode == Mode::Create ? Action::Create : Action::Open);
}

CFile::~CFile() = default;

std::optional<CFileStatus> CFile::GetStatus(const char* path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExA(path, GetFileExInfoStandard, &data))
        return std::nullopt;
    const std::uint64_t size = JoinHalves(data.nFileSizeHigh, data.nFileSizeLow);
    return CFileStatus{CTime(data.ftLastWriteTime), size, data.dwFileAttributes};
}

bool CFile::Open(const CString& path, Mode mode, Share share)
{
    // Done before the new file is opened: the old handle is let go first, and Fail already finds
    // the new path.
    Attach(UniqueFile(), path);
    const DWORD access = mode == Mode::Read ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
    m_file.Reset(::CreateFileA(m_path, access, static_cast<DWORD>(share), nullptr,
                               mode == Mode::Create ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return IsOpen();
}

void CFile::Attach(UniqueFile file, const CString& path)
{
    m_file = std::move(file);
    m_path = path;
    m_writeError = ERROR_SUCCESS;
}

void CFile::Close()
{
    // Release comes first, so that the handle is not closed a second time later, even if this
    // attempt fails. Closing a file that is not open does nothing.
    if (IsOpen() && !::CloseHandle(m_file.Release()))
        FailWriting();
}

std::size_t CFile::Read(void* buffer, std::size_t count)
{
    std::size_t done = 0;
    while (done < count) {
        DWORD read = 0;
        if (!::ReadFile(GetHandle(), static_cast<char*>(buffer) + done, TransferSize(count - done), &read, nullptr))
            Fail(Action::Read);
        // A successful read of zero bytes is the end of the file, the one case in which the result
        // is below `count`.
        if (read == 0)
            break;
        done += read;
    }
    return done;
}

void CFile::ReadExactly(std::span<std::uint8_t> buffer)
{
    // Reaching the end sets no system error, so the code is given here instead of through Fail.
    if (Read(buffer.data(), buffer.size()) != buffer.size())
        throw CFileException(Action::Read, m_path, ERROR_HANDLE_EOF);
}

Bytes CFile::ReadToEnd()
{
    const std::uint64_t length = GetLength();
    // A position past the end leaves 0 rather than a wrapped difference: with length 100 and
    // position 120, 100 - 100.
    const std::uint64_t left = length - std::min(length, GetPosition());
    Bytes bytes;
    if (left > bytes.max_size())
        throw CFileException(Action::Read, m_path, ERROR_NOT_ENOUGH_MEMORY);
    bytes.resize(static_cast<std::size_t>(left));
    // Trims the buffer if the file turned out shorter than its length promised.
    bytes.resize(Read(bytes.data(), bytes.size()));
    return bytes;
}

void CFile::Write(const void* data, std::size_t count)
{
    for (std::size_t done = 0; done < count;) {
        DWORD written = 0;
        if (!::WriteFile(GetHandle(), static_cast<const char*>(data) + done, TransferSize(count - done), &written,
                         nullptr))
            FailWriting();
        // Success without progress would repeat this loop forever, so it counts as a full disk.
        if (written == 0) {
            ::SetLastError(ERROR_DISK_FULL);
            FailWriting();
        }
        done += written;
    }
}

void CFile::Flush()
{
    if (!::FlushFileBuffers(GetHandle()))
        FailWriting();
}

void CFile::Seek(std::uint64_t position)
{
    const LARGE_INTEGER target{.QuadPart = static_cast<LONGLONG>(position)};
    if (!::SetFilePointerEx(GetHandle(), target, nullptr, FILE_BEGIN))
        Fail(Action::Read);
}

std::uint64_t CFile::GetPosition() const
{
    LARGE_INTEGER position{};
    if (!::SetFilePointerEx(GetHandle(), {}, &position, FILE_CURRENT))
        Fail(Action::Read);
    return position.QuadPart;
}

std::uint64_t CFile::GetLength() const
{
    LARGE_INTEGER length{};
    if (!::GetFileSizeEx(GetHandle(), &length))
        Fail(Action::Read);
    return length.QuadPart;
}

void CFile::Fail(Action action) const
{
    // Fetched before anything else, since building the exception makes system calls that can
    // overwrite it.
    const DWORD error = ::GetLastError();
    throw CFileException(action, m_path, error);
}

void CFile::FailWriting()
{
    if (m_writeError == ERROR_SUCCESS)
        m_writeError = ::GetLastError();
    Fail(Action::Write);
}
