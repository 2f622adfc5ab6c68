#pragma once

#include "containers/EntryObject.h"
#include "containers/ZipTree.h"
#include "obj/ContainerObject.h"

bool IsZipFile(const char* path);
/// Creates an empty archive. False, with the last error set, when that fails or the file exists.
bool CreateZipArchive(const char* path, ZIP_TYPE type);

/// A zip archive as a container.
class CZipObject final : public CContainerObject {
public:
    /// Null, with the last error set, when the file does not open as an archive.
    static std::unique_ptr<CContainerObject> Open(const char* path, bool readOnly);
    ~CZipObject() override;

    bool TempClose() override;
    bool ReOpen() override;
    bool bIsZip() const override { return true; }
    /// Packs the archive if entries were deleted since it was last packed.
    void ReFresh() override;
    void DeferSaving(bool defer) override;
    bool Save() override;
    bool HasUnsaved() const override { return ZipHasUnsaved(m_zip.Get()); }
    bool Flush() override;
    std::unique_ptr<CSearchHandle> FindFirstObject(const char* directory) override;
    std::unique_ptr<CUnknownObject> FindObject(const char* directory, const char* name) override;
    std::unique_ptr<CUnknownObject> CreateNewObject(const char* directory, const char* name, bool isFile) override;

    // For the entry objects. Each answers a Win32 error code.
    bool IsReadOnly() const { return m_readOnly; }
    DWORD FindEntry(const char* directory, const char* name, EntryFacts& facts);
    DWORD ExtractInto(const char* directory, const char* name, ByteStore& target);
    DWORD OpenEntry(const char* directory, const char* name, std::unique_ptr<CEntryStream>& stream);
    /// Begins a new entry, whose data go into the archive as they are written. The archive stays taken meanwhile.
    DWORD BeginEntry(const char* directory, const char* name, std::unique_ptr<CEntryStream>& stream);
    DWORD FinishEntry();
    void AbandonEntry();
    DWORD DeleteEntry(const char* directory, const char* name);
    /// Gives the directory an entry of its own, unless it exists already.
    DWORD AddDirectory(const char* directory, const char* name);
    /// Deletes an empty directory's own entries.
    DWORD DeleteDirectory(const char* directory, const char* name);

private:
    using UniqueZip = UniqueHandle<ZipHandle, ZipClose>;

    CZipObject(const char* path, bool readOnly, UniqueZip zip);

    template <typename Operation>
    DWORD WithArchive(ZipMode mode, Operation operation);
    DWORD TakeArchive(ZipMode mode);
    DWORD PrepareLookUp();
    void NoteNewEntries();
    DWORD Delete(ZipTree::EntryId id);
    ZipEntryInfo InfoOf(ZipTree::EntryId id) const;
    std::unique_ptr<CUnknownObject> MakeObject(const char* directory, ZipTree::EntryId file);
    std::unique_ptr<CUnknownObject> MakeObject(const char* directory, const CZipDirEntry& folder);

    bool m_readOnly;
    UniqueZip m_zip;
    ZipTree m_tree;
    bool m_hasDeleted = false;
};
