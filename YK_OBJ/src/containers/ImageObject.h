#pragma once

#include "containers/EntryObject.h"
#include "obj/ContainerObject.h"
#include "obj/fat/FatVolume.h"

/// None when the file cannot be read or is no disk image.
FatType GetFatImageType(const char* path);

inline bool IsImageFile(const char* path)
{
    return GetFatImageType(path) != FatType::None;
}

/// The image of a FAT12 or FAT16 diskette or disk as a container.
class CImageObject final : public CContainerObject {
public:
    static std::unique_ptr<CContainerObject> Open(const char* path, bool readOnly);
    CImageObject(const char* path, bool readOnly) : CContainerObject(path), m_readOnly(readOnly) {}

    bool TempClose() override;
    bool ReOpen() override;
    bool bIsImage() const override { return true; }
    bool Flush() override;
    std::unique_ptr<CSearchHandle> FindFirstObject(const char* directory) override;
    std::unique_ptr<CUnknownObject> FindObject(const char* directory, const char* name) override;
    std::unique_ptr<CUnknownObject> CreateNewObject(const char* directory, const char* name, bool isFile) override;

    // For the entry objects. Each answers a Win32 error code.
    bool IsReadOnly() const { return m_readOnly; }
    DWORD FindEntry(const char* directory, const char* name, EntryFacts& facts);
    DWORD Extract(const char* directory, const char* name, const char* temporaryPath);
    DWORD AddFile(const char* directory, const char* name, FileStore& source);
    /// Succeeds too when there is no such file.
    DWORD DeleteEntry(const char* directory, const char* name);

private:
    template <typename Operation>
    DWORD WithImage(FileStore::Mode mode, Operation operation);
    DWORD TakeImage(FileStore::Mode mode);
    const CImageDirEntry& Find(const char* directory, const char* name);
    std::unique_ptr<CUnknownObject> MakeObject(const char* directory, const CImageDirEntry& entry);
    std::unique_ptr<CEntryObject> MakeObject(const char* directory, const char* name, bool isFile);

    bool m_readOnly;
    std::optional<FileStore> m_image;
    FatVolume m_volume;
};
