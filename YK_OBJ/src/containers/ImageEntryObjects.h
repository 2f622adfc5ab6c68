#pragma once

#include "containers/ImageObject.h"

/// A file in a disk image.
class CImageFileObject final : public CEntryFileObject {
public:
    CImageFileObject(CImageObject& image, const char* directory, const char* name)
        : CEntryFileObject(directory, name, obType::ImageFile), m_image(image)
    {
    }

private:
    bool IsContainerReadOnly() const override { return m_image.IsReadOnly(); }
    DWORD LookUp(EntryFacts& facts) override { return m_image.FindEntry(Directory(), GetName(), facts); }
    DWORD Extract(const char* temporaryPath) override { return m_image.Extract(Directory(), GetName(), temporaryPath); }
    DWORD Store(FileStore& data) override { return m_image.AddFile(Directory(), GetName(), data); }
    DWORD Erase() override { return m_image.DeleteEntry(Directory(), GetName()); }

    CImageObject& m_image;
};

/// A directory in a disk image. Such directories are neither made nor removed.
class CImageDirectoryObject final : public CEntryObject {
public:
    CImageDirectoryObject(const char* directory, const char* name)
        : CEntryObject(directory, name, obType::ImageDirectory)
    {
    }

    [[nodiscard]] bool Create(CreateMode) override
    {
        return Succeeds(IsPresent() ? ERROR_SUCCESS : ERROR_NOT_SUPPORTED);
    }
    int Exists() override { return IsPresent(); }
};
