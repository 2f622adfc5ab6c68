#pragma once

#include "EditApi.h"
#include "framework/File.h"

#include <memory>

/// Where the bytes of a file lie while the hex view edits it.
enum class StorageMode { Memory, File, TemporaryCopy };

/// What decides the storage mode.
struct StorageFacts {
    std::uint64_t fileSize = 0;
    bool readOnlyFile = false;
    std::uint64_t physicalMemory = 0;
    std::uint64_t freeTemporarySpace = 0;
};

StorageFacts GatherStorageFacts(const CFile& file);
YK_EDIT_API StorageMode ChooseStorageMode(const StorageFacts& facts);

/// A file of our own with the contents of another. The system deletes it when it is closed, however the program ends.
std::unique_ptr<CFile> MakeTemporaryCopy(CFile& source);

/// Appends a stretch of one file to another.
void CopyFileRange(CFile& source, std::uint64_t start, std::uint64_t count, CFile& target);
