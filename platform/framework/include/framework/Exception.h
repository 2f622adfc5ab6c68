#pragma once

#include "framework/Api.h"
#include "framework/String.h"
#include "framework/Win32.h"

#include <exception>

/// The system's description of an error code, without a line break at its end.
FRAMEWORK_API CString SystemErrorText(DWORD error);

/// A failure whose what() can be shown to the user as it is. Thrown by value, caught by reference.
class FRAMEWORK_API CException : public std::exception {
public:
    explicit CException(CString message);

    const char* what() const noexcept override;

private:
    CString m_message;
};

/// A file could not be opened, read or written.
class FRAMEWORK_API CFileException : public CException {
public:
    enum class Action { Open, Create, Read, Write, Replace };

    CFileException(Action action, const CString& path, DWORD error);
};

/// Archived data is damaged, or an object cannot be archived.
class FRAMEWORK_API CArchiveException : public CException {
public:
    enum class Cause { EndOfFile, BadIndex, BadClass, BadSchema, BadValue, TooDeep, TooLarge };

    explicit CArchiveException(Cause cause);

    Cause GetCause() const { return m_cause; }

private:
    Cause m_cause;
};

/// A resource is missing, or the system has refused a window or a drawing object.
class FRAMEWORK_API CResourceException : public CException {
public:
    CResourceException();
};

/// Abandons a command whose failure the user has been told about already; it is not reported again.
class FRAMEWORK_API CUserException : public CException {
public:
    CUserException();
};
