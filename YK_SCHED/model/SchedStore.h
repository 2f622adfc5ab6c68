#pragma once

#include "framework/RegKey.h"

// Where the scheduler keeps its data in the application's profile.

/// Holds one key for each task, and the settings. Made when it is missing.
CRegKey GetTasksSectionKey();
CRegKey GetSemaphoresSectionKey();

CString MakeTaskKeyName(std::uint32_t id);
CString MakeSemaphoreKeyName(std::uint32_t id);

/// An id that no key of the section has: the current time, or one of the numbers after it. 0 when all are taken.
std::uint32_t FindFreeId(const CRegKey& section, CString (*makeKeyName)(std::uint32_t));

// The values of the scheduler's keys. Each answers false, or nothing, when the registry refuses it.

/// A text value. One that the user has made expandable is read as it stands.
std::optional<CString> ReadRegString(const CRegKey& key, const char* name);
bool WriteRegString(const CRegKey& key, const char* name, const char* text);
/// A binary value, if it has exactly this size.
std::optional<Bytes> ReadRegBinary(const CRegKey& key, const char* name, std::size_t size);
bool WriteRegBinary(const CRegKey& key, const char* name, ByteSpan bytes);
