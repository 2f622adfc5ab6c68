#pragma once

#include "framework/Api.h"
#include "framework/Bytes.h"
#include "framework/Handle.h"
#include "framework/Win32.h"

#include <cstdint>
#include <new>

/// Thrown by a byte store, and by the file formats built on one, with a Win32 error code.
struct StoreError {
    DWORD code;
};

/// Throws the thread's last error unless a system call has succeeded.
inline void CheckStoreCall(bool succeeded)
{
    if (!succeeded)
        throw StoreError{GetLastError()};
}

/// Runs `action` and answers ERROR_SUCCESS, or the error that stopped it.
template <typename Action>
DWORD CatchStoreError(Action&& action)
{
    try {
        action();
        return ERROR_SUCCESS;
    } catch (const StoreError& error) {
        return error.code;
    } catch (const std::bad_alloc&) {
        return ERROR_NOT_ENOUGH_MEMORY;
    }
}

/// Bytes that are read and written at any offset. A call does all that was asked or throws StoreError.
class FRAMEWORK_API ByteStore {
public:
    virtual ~ByteStore() = default;

    virtual uint64_t Size() = 0;
    virtual void Read(uint64_t offset, std::span<uint8_t> bytes) = 0;
    /// Writing beyond the end extends the store, with zeros in any gap.
    virtual void Write(uint64_t offset, ByteSpan bytes) = 0;
    virtual void Resize(uint64_t size) = 0;

    Bytes ReadBlock(uint64_t offset, size_t count);
    void CopyTo(uint64_t offset, uint64_t count, ByteStore& target, uint64_t targetOffset);
};

/// A byte store in a file, which stays open for the life of the object.
class FRAMEWORK_API FileStore final : public ByteStore {
public:
    enum class Mode {
        Read,      ///< an existing file, which others may read but not write meanwhile
        Update,    ///< the same, for writing too
        CreateNew, ///< fails when the file exists
        Overwrite, ///< creates the file or empties it
        Scratch,   ///< as Overwrite, and the file goes when it is closed
    };

    FileStore(const char* path, Mode mode);
    explicit FileStore(UniqueFile file) : m_file(std::move(file)) {}

    uint64_t Size() override;
    void Read(uint64_t offset, std::span<uint8_t> bytes) override;
    void Write(uint64_t offset, ByteSpan bytes) override;
    void Resize(uint64_t size) override;

    void Flush();
    FILETIME WriteTime() const;
    HANDLE Handle() const { return m_file.Get(); }

private:
    UniqueFile m_file;
};

/// A byte store in memory.
class FRAMEWORK_API MemoryStore : public ByteStore {
public:
    MemoryStore() = default;
    explicit MemoryStore(Bytes bytes) : m_bytes(std::move(bytes)) {}

    uint64_t Size() override { return m_bytes.size(); }
    void Read(uint64_t offset, std::span<uint8_t> bytes) override;
    void Write(uint64_t offset, ByteSpan bytes) override;
    void Resize(uint64_t size) override;

    const Bytes& Contents() const { return m_bytes; }

private:
    Bytes m_bytes;
};
