#pragma once

#include "framework/Api.h"
#include "framework/String.h"

#include <optional>

// The text of paths. These keep the case, and know that half of a double-byte character may look like a backslash.

constexpr int kDriveLength = sizeof "C:" - 1;
constexpr int kDriveRootLength = sizeof "C:\\" - 1;

/// The drive letter with which a path begins; NUL without one.
FRAMEWORK_API char DriveLetterOf(std::string_view path);
FRAMEWORK_API CString RootOfDrive(char letter);
/// The text after the last backslash, slash or colon.
FRAMEWORK_API CString LastElement(std::string_view path);
/// The text before `LastElement`, with its separator.
FRAMEWORK_API CString WithoutLastElement(std::string_view path);
/// A folder's path with a backslash at its end.
FRAMEWORK_API CString WithBackslash(std::string_view folder);
/// A folder's path with none, even that of a root.
FRAMEWORK_API CString WithoutBackslash(std::string_view folder);

// What the system knows about a path.

FRAMEWORK_API bool PathExists(const char* path);
/// Whether a path names an existing directory or a drive that is ready.
FRAMEWORK_API bool IsFolder(const char* path);
FRAMEWORK_API bool IsExistingFile(const char* path);
/// Nothing when the text is no path, or the full one would be too long.
FRAMEWORK_API std::optional<CString> FullPathOf(const char* path);

// Well-known places; each is empty if the system cannot tell it.

FRAMEWORK_API CString CurrentDirectory();
/// The directory that was last current on a drive. The root stands in for one that is not there, and for any on
/// drive A, where a look would start the motor.
FRAMEWORK_API CString CurrentDirectoryOf(char drive);
/// With a backslash at its end.
FRAMEWORK_API CString TemporaryFolder();
FRAMEWORK_API CString WindowsFolder();
FRAMEWORK_API CString SystemFolder();
/// The file of the running program.
FRAMEWORK_API CString ProgramPath();
