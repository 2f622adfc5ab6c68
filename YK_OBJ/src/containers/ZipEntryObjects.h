#pragma once

#include "containers/ZipObject.h"

/// A file in a zip archive.
class CZipFileObject final : public CEntryFileObject {
public:
    CZipFileObject(CZipObject& zip, const char* directory, const char* name)
        : CEntryFileObject(directory, name, obType::ZipFile), m_zip(zip)
    {
    }

    /// The entry comes into being when a written file is closed.
    [[nodiscard]] bool Create(CreateMode) override { return true; }

private:
    bool IsContainerReadOnly() const override { return m_zip.IsReadOnly(); }
    DWORD LookUp(EntryFacts& facts) override { return m_zip.FindEntry(Directory(), GetName(), facts); }
    bool StreamsData() const override { return true; }
    DWORD OpenStream(bool isWriting, std::unique_ptr<CEntryStream>& stream) override
    {
        return isWriting ? m_zip.BeginEntry(Directory(), GetName(), stream)
                         : m_zip.OpenEntry(Directory(), GetName(), stream);
    }
    bool PassesThroughMemory() const override { return true; }
    DWORD ExtractInto(ByteStore& target) override { return m_zip.ExtractInto(Directory(), GetName(), target); }
    DWORD Erase() override { return m_zip.DeleteEntry(Directory(), GetName()); }

    CZipObject& m_zip;
};

/// A directory in a zip archive: the entries below it, and perhaps one of its own. It is shown in upper case.
class CZipDirectoryObject final : public CEntryObject {
public:
    CZipDirectoryObject(CZipObject& zip, const char* directory, const char* storedName)
        : CEntryObject(directory, ToUpper(storedName), obType::ZipDirectory), m_zip(zip), m_storedName(storedName)
    {
        SetAttrib(FILE_ATTRIBUTE_DIRECTORY);
    }

    const char* GetStoredName() const override { return m_storedName.c_str(); }
    [[nodiscard]] bool Create(CreateMode) override
    {
        return Succeeds(m_zip.AddDirectory(Directory(), GetStoredName()));
    }
    /// Files can be written into any directory, which then exists through them.
    int Exists() override { return true; }

    [[nodiscard]] bool Remove() override
    {
        if (!Succeeds(m_zip.DeleteDirectory(Directory(), GetStoredName())))
            return false;
        MarkRemoved();
        return true;
    }

private:
    CZipObject& m_zip;
    std::string m_storedName;
};
