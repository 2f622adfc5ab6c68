#pragma once

#include "zip/Zip.h"

#include <string_view>
#include <vector>

/// The elements of a stored name, without the empty ones and ".". Some tools separate them with backslashes.
std::vector<std::wstring_view> SplitStoredName(std::wstring_view storedName);

/// Fills the directory and name under which an entry of this size and these attributes is shown.
void SetShownName(ZipEntryInfo& info, std::wstring_view storedName);

/// True for the extensions of programs and documents that are zip archives inside.
bool IsProgramOrDocument(const char* path);
/// True for the extensions of the archive kinds that are not zip.
bool IsOtherArchiveKind(const char* path);
