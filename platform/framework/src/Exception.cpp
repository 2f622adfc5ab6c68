/*
 * Gives the framework's exceptions their message texts, built from string resources when the
 * exception is constructed. MessageId picks the resource for an action or cause, and CException
 * keeps the finished text, so the pointer from what() lasts as long as the exception. A file
 * exception also works in the path and the system's own words for the error code.
 */
#include "framework/Exception.h"

#include "../res/CoreIds.h"
#include "framework/Handle.h"

namespace {

UINT MessageId(CFileException::Action action)
{
    using enum CFileException::Action;
    switch (action) {
    case Open:
        return IDS_CORE_FILE_OPEN;
    case Create:
        return IDS_CORE_FILE_CREATE;
    case Read:
        return IDS_CORE_FILE_READ;
    case Replace:
        return IDS_CORE_FILE_REPLACE;
    default:
        return IDS_CORE_FILE_WRITE;
    }
}

UINT MessageId(CArchiveException::Cause cause)
{
    using enum CArchiveException::Cause;
    switch (cause) {
    case EndOfFile:
        return IDS_CORE_ARCHIVE_END;
    case BadClass:
        return IDS_CORE_ARCHIVE_CLASS;
    case BadSchema:
        return IDS_CORE_ARCHIVE_SCHEMA;
    case TooDeep:
        return IDS_CORE_ARCHIVE_DEPTH;
    case TooLarge:
        return IDS_CORE_ARCHIVE_SIZE;
    default:
        return IDS_CORE_ARCHIVE_DAMAGED;
    }
}

} // namespace

CString SystemErrorText(DWORD error)
{
    UniqueLocal buffer;
    // The system allocates the buffer and stores its address through Put. Inserts are ignored
    // because there are no arguments for the placeholders some system messages hold.
    if (!::FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                          nullptr, error, 0, reinterpret_cast<char*>(buffer.Put()), 0, nullptr))
        return FormatText(IDS_CORE_SYSTEM_ERROR, error);
    // System messages end in a line break, which would split the message that takes this text in.
    return CString(static_cast<const char*>(buffer.Get())).TrimRight();
}

CException::CException(CString message) : m_message(std::move(message)) {}

const char* CException::what() const noexcept
{
    return m_message;
}

CFileException::CFileException(Action action, const CString& path, DWORD error)
    : CException(FormatText(MessageId(action), path, SystemErrorText(error)))
{
}

CArchiveException::CArchiveException(Cause cause) : CException(LoadText(MessageId(cause))), m_cause(cause) {}

CResourceException::CResourceException() : CException(LoadText(IDS_CORE_NO_RESOURCE)) {}

CUserException::CUserException() : CException(LoadText(IDS_CORE_ABANDONED)) {}
