#pragma once

#include "obj/DirectoryReader.h"
#include "obj/SearchHandle.h"

#include <memory>

/// Makes a drive the current one, in the directory that was last current on it.
bool ChangeDrive(char letter);

/// Starts a listing of a directory. Null, with the last error set, when it cannot be read.
std::unique_ptr<CSearchHandle> ListDirectory(const CString& directory);

/// The object of one entry, named as the medium names it; null when there is none. `name` has no wildcard.
std::unique_ptr<CUnknownObject> FindDirectoryEntry(const CString& directory, const char* name);
