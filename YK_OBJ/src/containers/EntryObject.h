#pragma once

// What the entries of zip archives and disk images have in common.

#include "framework/ByteStore.h"
#include "obj/SearchHandle.h"

#include <memory>
#include <string>
#include <vector>

/// What a container knows of one entry.
struct EntryFacts {
    DWORD attributes = 0;
    uint64_t size = 0;
    WORD dosDate = 0;
    WORD dosTime = 0;
};

/// Answers whether `error` means success, and otherwise makes it the thread's last error.
bool Succeeds(DWORD error);
/// Refuses a directory so deep that no path could name it, since a walk of the tree must end somewhere.
DWORD CheckEntryDirectory(const char* directory);

/// A file or directory inside a container.
class CEntryObject : public CUnknownObject {
public:
    CEntryObject(const char* directory, const char* name, obType type)
        : CUnknownObject(name, type), m_directory(directory)
    {
    }

    /// The time is taken as it is stored, without conversion to UTC; one that is no time stays zero.
    void SetFacts(const EntryFacts& facts);

protected:
    const char* Directory() const { return m_directory.c_str(); }
    /// Whether the entry was there when the container was last asked.
    bool IsPresent() const { return m_isPresent; }
    void MarkRemoved();

    bool m_isPresent = false;

private:
    std::string m_directory;
};

/// Data that pass piece by piece between a caller and a container, held nowhere else on their way. Each call answers a
/// Win32 error code. One that goes unfinished gives up what was written.
class CEntryStream {
public:
    virtual ~CEntryStream() = default;

    virtual DWORD Read(void* buffer, DWORD count, DWORD& done) = 0;
    virtual DWORD Write(const void* data, DWORD count) = 0;
    /// Stores what was written.
    virtual DWORD Finish() = 0;
};

/// A file inside a container. Its data pass through memory, a stream or a temporary file: extracted by Open, or stored
/// by Close. Like a file on a disk it tells the user why Open, Close or Remove failed, and why the data proved
/// unreadable, unless it ignores errors.
class CEntryFileObject : public CEntryObject {
public:
    using CEntryObject::CEntryObject;

    [[nodiscard]] bool Remove() override;
    int Exists() override;
    void FillAttributes(bool force) override;
    HANDLE Open(OpenMode mode) override;
    std::optional<DWORD> Read(HANDLE handle, void* buffer, DWORD count) override;
    DWORD Write(HANDLE handle, const void* buffer, DWORD count) override;
    bool Close(HANDLE handle) override;
    void Abandon(HANDLE handle) override;

private:
    struct Transfer {
        UniqueFile file;                     ///< the temporary file, which goes when it is closed
        std::unique_ptr<MemoryStore> memory; ///< the data read, when they are small
        std::unique_ptr<CEntryStream> stream;
        uint64_t position = 0; ///< of reading from memory
        bool isWriting = false;
        DWORD writeError = ERROR_SUCCESS;

        HANDLE Handle() const;
    };

    // The container's part. Each answers a Win32 error code.
    virtual bool IsContainerReadOnly() const = 0;
    virtual DWORD LookUp(EntryFacts& facts) = 0;
    virtual DWORD Erase() = 0;
    /// A container that streams its entries does not need the two below.
    virtual bool StreamsData() const { return false; }
    virtual DWORD OpenStream(bool /*isWriting*/, std::unique_ptr<CEntryStream>& /*stream*/)
    {
        return ERROR_NOT_SUPPORTED;
    }
    virtual DWORD Extract(const char* /*temporaryPath*/) { return ERROR_NOT_SUPPORTED; }
    virtual DWORD Store(FileStore& /*data*/) { return ERROR_NOT_SUPPORTED; }
    /// Whether data small enough to be held in memory are read by the one below instead.
    virtual bool PassesThroughMemory() const { return false; }
    virtual DWORD ExtractInto(ByteStore& /*target*/) { return ERROR_NOT_SUPPORTED; }

    template <typename Attempt>
    bool RepeatWhileAsked(Attempt attempt);
    DWORD Refresh();
    DWORD CheckCanWrite();
    DWORD Begin(Transfer& transfer);
    DWORD BeginInMemory(Transfer& transfer);
    DWORD OpenTemporaryFile(Transfer& transfer, const CString& path);
    bool StoreWritten(Transfer& transfer);
    Transfer* FindTransfer(HANDLE handle);

    std::vector<Transfer> m_transfers;
};

/// The listing of a container's directory as it was when the search began.
class CEntrySearch final : public CSearchHandle {
public:
    void Add(std::unique_ptr<CUnknownObject> entry) { m_entries.push_back(std::move(entry)); }

    std::unique_ptr<CUnknownObject> FindNextObject() override
    {
        return m_next < m_entries.size() ? std::move(m_entries[m_next++]) : nullptr;
    }

private:
    std::vector<std::unique_ptr<CUnknownObject>> m_entries;
    size_t m_next = 0;
};
