/*
 * Decides where a file's bytes are kept during hex editing, and makes the temporary copy if one is
 * wanted. The facts are gathered apart from the choice, so ChooseStorageMode depends on its
 * argument alone.
 */
#include "hex/HexStorage.h"

#include "framework/Path.h"

#include <algorithm>

namespace {

class CTemporaryFile : public CFile {
public:
    CTemporaryFile()
    {
        const CString folder = TemporaryFolder();
        char path[MAX_PATH];
        if (!GetTempFileName(folder, "~YK", 0, path))
            throw CFileException(CFileException::Action::Create, folder, GetLastError());
        // GetTempFileName with 0 has already created the file, hence OPEN_EXISTING. Nobody else
        // can open it while this handle exists.
        UniqueFile file(CreateFile(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                   FILE_FLAG_DELETE_ON_CLOSE, nullptr));
        // The error is read before DeleteFile can replace it. The empty file has to be deleted
        // explicitly, as there is no handle whose closing would do it.
        if (const DWORD error = GetLastError(); !file) {
            DeleteFile(path);
            throw CFileException(CFileException::Action::Create, path, error);
        }
        Attach(std::move(file), path);
    }
};

} // namespace

StorageFacts GatherStorageFacts(const CFile& file)
{
    MEMORYSTATUSEX memory{.dwLength = sizeof memory};
    GlobalMemoryStatusEx(&memory);
    ULARGE_INTEGER free{};
    const bool hasFolder = GetDiskFreeSpaceEx(TemporaryFolder(), &free, nullptr, nullptr);
    const std::optional<CFileStatus> status = CFile::GetStatus(file.GetFilePath());
    return {.fileSize = file.GetLength(),
            .readOnlyFile = status && (status->attributes & FILE_ATTRIBUTE_READONLY),
            .physicalMemory = memory.ullTotalPhys,
            .freeTemporarySpace = hasFolder ? free.QuadPart : 0};
}

StorageMode ChooseStorageMode(const StorageFacts& facts)
{
    constexpr std::uint64_t kSmallFile = 200'000;
    constexpr std::uint64_t kMediumFile = 1'000'000;
    constexpr std::uint64_t kSmallMemory = 8'000'000;
    // A file of 500,000 bytes goes into memory if the machine has more than 8,000,000, and
    // otherwise not.
    if (facts.fileSize < (facts.physicalMemory > kSmallMemory ? kMediumFile : kSmallFile))
        return StorageMode::Memory;
    // A tenth is kept in reserve: 5,000,000 bytes need more than 5,500,000 free.
    const bool roomForCopy = facts.freeTemporarySpace > facts.fileSize + facts.fileSize / 10;
    return roomForCopy || facts.readOnlyFile ? StorageMode::TemporaryCopy : StorageMode::File;
}

std::unique_ptr<CFile> MakeTemporaryCopy(CFile& source)
{
    auto copy = std::make_unique<CTemporaryFile>();
    CopyFileRange(source, 0, source.GetLength(), *copy);
    return copy;
}

void CopyFileRange(CFile& source, std::uint64_t start, std::uint64_t count, CFile& target)
{
    constexpr std::uint64_t kChunkSize = 1024 * 1024;
    source.Seek(start);
    // 2,500,000 bytes go in chunks of 1,048,576, 1,048,576 and 402,848.
    for (Bytes chunk; count > 0; count -= chunk.size()) {
        chunk.resize(static_cast<std::size_t>(std::min(count, kChunkSize)));
        source.ReadExactly(chunk);
        target.Write(chunk);
    }
}
