/*
 * Carries out the operations of a proxy by sending them to the other PC, mostly through Perform,
 * which folds a lost request and a refusal into zero. Open hands out the other PC's file id
 * dressed as a handle, and the later calls turn it back with IdOf. After a success the local node
 * and the cached attributes or time are brought into line, as nothing fetches them again here.
 */
#include "link/RemoteObject.h"

#include "obj/Alerts.h"
#include "obj/PathNode.h"
#include "obj/link/LinkErrors.h"

namespace {

RemoteId IdOf(HANDLE handle)
{
    return HandleToULong(handle);
}

} // namespace

/// Zero is a failure, with the last error set.
uint32_t CRemoteObject::Perform(LinkOperation code, uint32_t argument1, uint32_t argument2, uint32_t argument3)
{
    // Told only now, since a size count sets the flag on every entry and then asks nothing of them.
    const bool ignore = IgnoreErrors();
    // The flag is noted only once the other PC has accepted it, so a failed attempt is repeated
    // before the next operation.
    if (ignore != m_peerIgnoresErrors &&
        m_client->RemoteOperation({m_objectId, LinkOperation::SetIgnoreErrors, ignore}))
        m_peerIgnoresErrors = ignore;

    const auto result = m_client->RemoteOperation({m_objectId, code, argument1, argument2, argument3});
    // Set for every answer, even one that is not zero, because kOpenFailed is such an answer and
    // Open reports it. Without an answer the error stays as the client left it.
    if (result)
        SetLastError(kErrorLinkRefused);
    return result.value_or(0);
}

/// Explains the last error, and answers false.
bool CRemoteObject::Report()
{
    FileError(this);
    return false;
}

bool CRemoteObject::Create(CreateMode how)
{
    if (!Perform(LinkOperation::Create, static_cast<uint32_t>(how)))
        return IsFile() && Report();
    GetPathNode()->SetDeleted(false);
    return true;
}

bool CRemoteObject::Remove()
{
    if (Perform(LinkOperation::Remove)) {
        GetPathNode()->SetDeleted();
        return true;
    }
    if (IsFile())
        return Report();
    // Callers tell this reason from the others, and it does not travel.
    if (const auto entries = GetListForOperation(nullptr))
        SetLastError(entries->empty() ? kErrorLinkRefused : ERROR_DIR_NOT_EMPTY);
    return false;
}

int CRemoteObject::Exists()
{
    // A negative answer crosses as a large unsigned number, -1 as 4294967295, and the cast
    // restores it. A failed request reads as 0, like an absent object.
    return static_cast<int>(Perform(LinkOperation::Exists));
}

HANDLE CRemoteObject::Open(OpenMode mode)
{
    const RemoteId file = Perform(LinkOperation::Open, static_cast<uint32_t>(mode));
    if (file != 0 && file != kOpenFailed) {
        GetPathNode()->SetDeleted(false);
        return ULongToHandle(file);
    }
    if (file == kOpenFailed && mode == OpenMode::Read && Size() == kMaxLinkFileSize)
        SetLastError(kErrorLinkFileTooLarge);
    Report();
    return INVALID_HANDLE_VALUE;
}

std::optional<DWORD> CRemoteObject::Read(HANDLE handle, void* buffer, DWORD count)
{
    const std::span whole(static_cast<uint8_t*>(buffer), count);
    DWORD done = 0;
    // Only a full block may be followed by more. A file of exactly one block, read with a larger
    // count, costs a second request that brings 0 bytes and ends the loop.
    for (bool mayHaveMore = true; mayHaveMore && done < count;) {
        const auto read = m_client->RemoteRead(m_objectId, IdOf(handle), whole.subspan(done));
        if (!read)
            return std::nullopt;
        done += *read;
        mayHaveMore = *read == kMaxBlockSize;
    }
    return done;
}

DWORD CRemoteObject::Write(HANDLE handle, const void* buffer, DWORD count)
{
    const ByteSpan whole(static_cast<const uint8_t*>(buffer), count);
    DWORD done = 0;
    while (done < count) {
        const auto written = m_client->RemoteWrite(m_objectId, IdOf(handle), whole.subspan(done));
        if (!written)
            break;
        done += *written;
    }
    return done;
}

bool CRemoteObject::Close(HANDLE handle)
{
    return Perform(LinkOperation::Close, IdOf(handle)) || Report();
}

void CRemoteObject::Abandon(HANDLE handle)
{
    // The same request as in Close, but a failure is not reported. The server discards a new file
    // of the disks that is closed before its time was set.
    Perform(LinkOperation::Close, IdOf(handle));
}

bool CRemoteObject::SetAttribute(DWORD attributes)
{
    if (!Perform(LinkOperation::SetAttribute, attributes))
        return Report();
    // The directory and reparse point bits are kept from the old value: a directory (0x10) set to
    // hidden (0x2) becomes 0x12.
    SetAttrib(attributes | (Attrib() & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)));
    return true;
}

// This must succeed before Close, or the server does not keep a new file of the disks.
bool CRemoteObject::SetModifiedTime(HANDLE handle, const FILETIME& time)
{
    if (!Perform(LinkOperation::SetModifiedTime, IdOf(handle), time.dwLowDateTime, time.dwHighDateTime))
        return false;
    SetTime(time);
    return true;
}
