#include "containers/EntryObject.h"

#include "obj/Alerts.h"
#include "obj/PathNode.h"
#include "util/FileName.h"

#include <algorithm>
#include <cstring>

namespace {

// Larger data go through a stream or a temporary file.
constexpr uint64_t kLargestInMemory = 8 * 1024 * 1024;

bool IsAbsence(DWORD error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

} // namespace

bool Succeeds(DWORD error)
{
    if (error != ERROR_SUCCESS)
        SetLastError(error);
    return error == ERROR_SUCCESS;
}

DWORD CheckEntryDirectory(const char* directory)
{
    return std::strlen(directory) < MAX_PATH ? ERROR_SUCCESS : ERROR_FILENAME_EXCED_RANGE;
}

void CEntryObject::SetFacts(const EntryFacts& facts)
{
    FILETIME time;
    if (!DosDateTimeToFileTime(facts.dosDate, facts.dosTime, &time))
        time = {};
    SetCachedAttributes(facts.attributes, facts.size, time);
    m_isPresent = true;
}

void CEntryObject::MarkRemoved()
{
    m_isPresent = false;
    if (CYkPathNode* node = GetPathNode())
        node->SetDeleted();
}

template <typename Attempt>
bool CEntryFileObject::RepeatWhileAsked(Attempt attempt)
{
    while (!Succeeds(attempt())) {
        if (FileError(this) != IDRETRY)
            return false;
    }
    return true;
}

bool CEntryFileObject::Remove()
{
    if (!RepeatWhileAsked([this] { return IsContainerReadOnly() ? ERROR_ACCESS_DENIED : Erase(); }))
        return false;
    MarkRemoved();
    return true;
}

// While the container cannot be read the last answer stands, lest a caller overwrite the entry unasked.
int CEntryFileObject::Exists()
{
    Refresh();
    return IsPresent();
}

void CEntryFileObject::FillAttributes(bool force)
{
    if (force || !(Flags() & kAttributesFilled))
        Refresh();
}

HANDLE CEntryFileObject::Open(OpenMode mode)
{
    Transfer transfer{.isWriting = mode != OpenMode::Read};
    if (!RepeatWhileAsked([&] { return Begin(transfer); }))
        return INVALID_HANDLE_VALUE;
    return m_transfers.emplace_back(std::move(transfer)).Handle();
}

std::optional<DWORD> CEntryFileObject::Read(HANDLE handle, void* buffer, DWORD count)
{
    DWORD done = 0;
    Transfer* transfer = FindTransfer(handle);
    if (!transfer)
        return std::nullopt;
    if (transfer->stream) {
        if (Succeeds(transfer->stream->Read(buffer, count, done)))
            return done;
        FileError(this);
        return std::nullopt;
    }
    if (transfer->memory) {
        const Bytes& data = transfer->memory->Contents();
        done = static_cast<DWORD>(std::min<uint64_t>(count, data.size() - transfer->position));
        if (done > 0)
            std::memcpy(buffer, data.data() + transfer->position, done);
        transfer->position += done;
        return done;
    }
    return ReadFile(transfer->file.Get(), buffer, count, &done, nullptr) ? std::optional(done) : std::nullopt;
}

DWORD CEntryFileObject::Write(HANDLE handle, const void* buffer, DWORD count)
{
    Transfer* transfer = FindTransfer(handle);
    DWORD done = 0;
    if (!transfer || transfer->writeError)
        return 0;
    if (transfer->stream) {
        transfer->writeError = transfer->stream->Write(buffer, count);
        return transfer->writeError ? 0 : count;
    }
    if (!WriteFile(transfer->file.Get(), buffer, count, &done, nullptr))
        transfer->writeError = GetLastError();
    else if (done < count)
        transfer->writeError = ERROR_DISK_FULL;
    return done;
}

bool CEntryFileObject::Close(HANDLE handle)
{
    Transfer* open = FindTransfer(handle);
    if (!open)
        return false;
    if (!open->isWriting) {
        Abandon(handle);
        return true;
    }

    Transfer transfer = std::move(*open);
    m_transfers.erase(m_transfers.begin() + (open - m_transfers.data()));
    if (!StoreWritten(transfer))
        return false;
    m_isPresent = true;
    SetFlags(Flags() & ~kAttributesFilled);
    if (CYkPathNode* node = GetPathNode())
        node->SetDeleted(false);
    return true;
}

// A stream that has failed is gone, so only a temporary file can be tried again.
bool CEntryFileObject::StoreWritten(Transfer& transfer)
{
    if (transfer.stream) {
        const DWORD error = transfer.writeError ? transfer.writeError : transfer.stream->Finish();
        transfer.stream.reset();
        if (Succeeds(error))
            return true;
        FileError(this);
        return false;
    }
    FileStore data(std::move(transfer.file));
    return RepeatWhileAsked([&] { return transfer.writeError ? transfer.writeError : Store(data); });
}

void CEntryFileObject::Abandon(HANDLE handle)
{
    if (const Transfer* transfer = FindTransfer(handle))
        m_transfers.erase(m_transfers.begin() + (transfer - m_transfers.data()));
}

DWORD CEntryFileObject::Refresh()
{
    EntryFacts facts;
    const DWORD error = LookUp(facts);
    if (error == ERROR_SUCCESS)
        SetFacts(facts);
    else if (IsAbsence(error))
        m_isPresent = false;
    return error;
}

// An entry is never changed in place: it is removed and written anew.
DWORD CEntryFileObject::CheckCanWrite()
{
    if (IsContainerReadOnly())
        return ERROR_ACCESS_DENIED;
    const DWORD error = Refresh();
    if (error == ERROR_FILE_NOT_FOUND)
        return ERROR_SUCCESS;
    return error == ERROR_SUCCESS ? ERROR_FILE_EXISTS : error;
}

DWORD CEntryFileObject::Begin(Transfer& transfer)
{
    if (const DWORD refusal = transfer.isWriting ? CheckCanWrite() : ERROR_SUCCESS)
        return refusal;
    if (PassesThroughMemory() && !transfer.isWriting && GetSize() <= kLargestInMemory)
        return BeginInMemory(transfer);
    if (StreamsData())
        return OpenStream(transfer.isWriting, transfer.stream);
    CString path;
    if (!CFileName(GetName()).GetTemporaryFileName(path))
        return GetLastError();

    const DWORD error = transfer.isWriting ? ERROR_SUCCESS : Extract(path);
    return error ? (DeleteFileA(path), error) : OpenTemporaryFile(transfer, path);
}

DWORD CEntryFileObject::BeginInMemory(Transfer& transfer)
{
    transfer.memory = std::make_unique<MemoryStore>();
    const DWORD error = ExtractInto(*transfer.memory);
    if (error)
        transfer.memory.reset();
    return error;
}

DWORD CEntryFileObject::OpenTemporaryFile(Transfer& transfer, const CString& path)
{
    const DWORD access = transfer.isWriting ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ;
    transfer.file.Reset(CreateFileA(path, access, 0, nullptr, OPEN_EXISTING, FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    const DWORD error = transfer.file ? ERROR_SUCCESS : GetLastError();
    if (error != ERROR_SUCCESS)
        DeleteFileA(path);
    return error;
}

HANDLE CEntryFileObject::Transfer::Handle() const
{
    if (stream)
        return stream.get();
    return memory ? static_cast<HANDLE>(memory.get()) : file.Get();
}

CEntryFileObject::Transfer* CEntryFileObject::FindTransfer(HANDLE handle)
{
    const auto found = std::ranges::find(m_transfers, handle, &Transfer::Handle);
    return Succeeds(found == m_transfers.end() ? ERROR_INVALID_HANDLE : ERROR_SUCCESS) ? &*found : nullptr;
}
