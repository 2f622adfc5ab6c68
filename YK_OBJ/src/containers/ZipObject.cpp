#include "containers/ZipObject.h"

#include "containers/ZipEntryObjects.h"
#include "framework/EntryName.h"
#include "obj/Registry.h"

#include <algorithm>

namespace {

ZipMethod ConfiguredMethod()
{
    enum Setting { kStore = 1, kBest = 2 };
    switch (AfxGetRegistry()->compression.storageMethod) {
    case kStore:
        return ZipMethod::Store;
    case kBest:
        return ZipMethod::Best;
    default:
        return ZipMethod::Normal;
    }
}

EntryFacts FactsOf(const ZipEntryInfo& info)
{
    return {info.attributes, info.size, info.dosDate, info.dosTime};
}

std::string PathOf(const char* directory, const char* name)
{
    return std::string(directory) + name + '\\';
}

/// An entry's data as they are read.
class CZipEntryReading final : public CEntryStream {
public:
    explicit CZipEntryReading(ZipReader reader) : m_reader(reader) {}

    DWORD Read(void* buffer, DWORD count, DWORD& done) override
    {
        size_t read = 0;
        const DWORD error = ZipReadEntry(m_reader.Get(), buffer, count, &read);
        done = static_cast<DWORD>(read);
        return error;
    }
    DWORD Write(const void*, DWORD) override { return ERROR_ACCESS_DENIED; }
    DWORD Finish() override { return ERROR_SUCCESS; }

private:
    UniqueHandle<ZipReader, ZipCloseEntry> m_reader;
};

/// A new entry as it is written.
class CZipEntryWriting final : public CEntryStream {
public:
    explicit CZipEntryWriting(CZipObject& zip, ZipHandle handle) : m_zip(zip), m_handle(handle) {}
    CZipEntryWriting(const CZipEntryWriting&) = delete;
    CZipEntryWriting& operator=(const CZipEntryWriting&) = delete;
    ~CZipEntryWriting() override
    {
        if (!m_isFinished)
            m_zip.AbandonEntry();
    }

    DWORD Read(void*, DWORD, DWORD& done) override
    {
        done = 0;
        return ERROR_ACCESS_DENIED;
    }
    DWORD Write(const void* data, DWORD count) override { return ZipWriteData(m_handle, data, count); }
    DWORD Finish() override
    {
        m_isFinished = true;
        return m_zip.FinishEntry();
    }

private:
    CZipObject& m_zip;
    ZipHandle m_handle;
    bool m_isFinished = false;
};

/// Whether the file has the extension of a zip archive, or begins as an archive, or a piece of one, does.
bool LooksLikeZip(const char* path)
{
    constexpr size_t kSignatureSize = 4;
    constexpr std::string_view kSignatures[] = {"PK\3\4", "PK\5\6", "PK\7\x08"};
    if (FoldName(path).ends_with(".ZIP"))
        return true;
    Bytes start;
    CatchStoreError([&] {
        FileStore file(path, FileStore::Mode::Read);
        start = file.ReadBlock(0, static_cast<size_t>(std::min<uint64_t>(file.Size(), kSignatureSize)));
    });
    return std::ranges::find(kSignatures, AsText(start)) != std::end(kSignatures);
}

} // namespace

bool IsZipFile(const char* path)
{
    // One piece of a larger archive, or a damaged one, is taken for one, so that opening it can say why it cannot be
    // read. Programs and documents that are zip inside are left to the programs that open them.
    UniqueHandle<ZipHandle, ZipClose> zip;
    const DWORD error = ZipOpen(path, zip.Put(), ZipMode::ReadOnly);
    return error == ERROR_SUCCESS || error == kErrorZipSpansDisks ||
           (error != ERROR_NOT_SUPPORTED && LooksLikeZip(path));
}

bool CreateZipArchive(const char* path, ZIP_TYPE type)
{
    UniqueHandle<ZipHandle, ZipClose> zip;
    return Succeeds(ZipCreate(path, type, zip.Put()));
}

std::unique_ptr<CContainerObject> CZipObject::Open(const char* path, bool readOnly)
{
    UniqueZip zip;
    if (!Succeeds(ZipOpen(path, zip.Put(), ZipMode::ReadOnly)))
        return nullptr;
    return std::unique_ptr<CZipObject>(new CZipObject(path, readOnly, std::move(zip)));
}

CZipObject::CZipObject(const char* path, bool readOnly, UniqueZip zip)
    : CContainerObject(path), m_readOnly(readOnly), m_zip(std::move(zip))
{
    TempClose();
    NoteNewEntries();
}

CZipObject::~CZipObject()
{
    const DWORD error = GetLastError();
    ReFresh();
    SetLastError(error);
}

bool CZipObject::TempClose()
{
    return Succeeds(ZipTempClose(m_zip.Get()));
}

bool CZipObject::ReOpen()
{
    return Succeeds(TakeArchive(ZipMode::ReadOnly));
}

template <typename Operation>
DWORD CZipObject::WithArchive(ZipMode mode, Operation operation)
{
    if (const DWORD error = TakeArchive(mode))
        return error;
    const UniqueHandle<ZipHandle, ZipTempClose> taken(m_zip.Get());
    return operation();
}

void CZipObject::ReFresh()
{
    Save();
    // A failure costs only the space of the deleted entries.
    if (std::exchange(m_hasDeleted, false))
        WithArchive(ZipMode::ReadWrite, [this] { return ZipPack(m_zip.Get()); });
}

void CZipObject::DeferSaving(bool defer)
{
    ZipDeferSaving(m_zip.Get(), defer);
}

bool CZipObject::Save()
{
    if (!HasUnsaved())
        return true;
    return Succeeds(WithArchive(ZipMode::ReadWrite, [this] { return ZipSave(m_zip.Get()); }));
}

bool CZipObject::Flush()
{
    return Succeeds(WithArchive(ZipMode::ReadWrite, [this] { return ZipFlush(m_zip.Get()); }));
}

std::unique_ptr<CSearchHandle> CZipObject::FindFirstObject(const char* directory)
{
    if (!Succeeds(CheckEntryDirectory(directory)) || !ReOpen() || !TempClose())
        return nullptr;
    auto search = std::make_unique<CEntrySearch>();
    const CZipDirEntry* folder = m_tree.FindFolder(directory);
    if (!folder)
        return search;

    // In the archive's order, a directory where its first entry is.
    std::vector<std::pair<ZipTree::EntryId, const CZipDirEntry*>> children;
    for (const auto& [name, id] : folder->files)
        children.emplace_back(id, nullptr);
    for (const auto& [name, child] : folder->folders)
        children.emplace_back(child->firstId, child);
    std::ranges::sort(children);
    for (const auto& [id, child] : children)
        search->Add(child ? MakeObject(directory, *child) : MakeObject(directory, id));
    return search;
}

std::unique_ptr<CUnknownObject> CZipObject::FindObject(const char* directory, const char* name)
{
    if (!Succeeds(PrepareLookUp()))
        return nullptr;
    const ZipTree::EntryId* file = m_tree.FindFile(directory, name);
    const CZipDirEntry* folder = m_tree.FindFolder(PathOf(directory, name));
    if (file && !(folder && folder->firstId < *file))
        return MakeObject(directory, *file);
    return Succeeds(folder ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND) ? MakeObject(directory, *folder) : nullptr;
}

std::unique_ptr<CUnknownObject> CZipObject::CreateNewObject(const char* directory, const char* name, bool isFile)
{
    if (isFile)
        return std::make_unique<CZipFileObject>(*this, directory, name);
    return std::make_unique<CZipDirectoryObject>(*this, directory, name);
}

DWORD CZipObject::FindEntry(const char* directory, const char* name, EntryFacts& facts)
{
    if (const DWORD error = PrepareLookUp())
        return error;
    const ZipTree::EntryId* file = m_tree.FindFile(directory, name);
    if (!file)
        return ERROR_FILE_NOT_FOUND;
    facts = FactsOf(InfoOf(*file));
    return ERROR_SUCCESS;
}

DWORD CZipObject::ExtractInto(const char* directory, const char* name, ByteStore& target)
{
    return WithArchive(ZipMode::ReadOnly, [&] {
        const ZipTree::EntryId* file = m_tree.FindFile(directory, name);
        return file ? ZipExtractData(m_zip.Get(), m_tree.IndexOf(*file), &target) : ERROR_FILE_NOT_FOUND;
    });
}

DWORD CZipObject::OpenEntry(const char* directory, const char* name, std::unique_ptr<CEntryStream>& stream)
{
    return WithArchive(ZipMode::ReadOnly, [&]() -> DWORD {
        const ZipTree::EntryId* file = m_tree.FindFile(directory, name);
        ZipReader reader = nullptr;
        const DWORD error =
            file ? ZipOpenEntry(m_zip.Get(), m_tree.IndexOf(*file), &reader) : DWORD{ERROR_FILE_NOT_FOUND};
        if (error == ERROR_SUCCESS)
            stream = std::make_unique<CZipEntryReading>(reader);
        return error;
    });
}

// Packing waits for the next listing, or replacing many entries would copy the archive once for each.
DWORD CZipObject::BeginEntry(const char* directory, const char* name, std::unique_ptr<CEntryStream>& stream)
{
    return WithArchive(ZipMode::ReadWrite, [&]() -> DWORD {
        if (m_tree.FindFolder(PathOf(directory, name)))
            return ERROR_FILE_EXISTS;
        const DWORD error = ZipBeginAdd(m_zip.Get(), directory, name, ConfiguredMethod());
        if (error == ERROR_SUCCESS)
            stream = std::make_unique<CZipEntryWriting>(*this, m_zip.Get());
        return error;
    });
}

DWORD CZipObject::FinishEntry()
{
    return WithArchive(ZipMode::ReadWrite, [this] { return ZipFinishAdd(m_zip.Get()); });
}

void CZipObject::AbandonEntry()
{
    ZipAbandonAdd(m_zip.Get());
    TempClose();
}

DWORD CZipObject::DeleteEntry(const char* directory, const char* name)
{
    return WithArchive(ZipMode::ReadWrite, [&] {
        const ZipTree::EntryId* file = m_tree.FindFile(directory, name);
        return file ? Delete(*file) : ERROR_FILE_NOT_FOUND;
    });
}

DWORD CZipObject::AddDirectory(const char* directory, const char* name)
{
    const std::string path = PathOf(directory, name);
    return WithArchive(ZipMode::ReadWrite, [&]() -> DWORD {
        if (m_tree.FindFolder(path))
            return ERROR_SUCCESS;
        if (m_tree.FindFile(directory, name))
            return ERROR_FILE_EXISTS;
        return ZipAddFile(m_zip.Get(), nullptr, path.c_str(), "", ZipMethod::Store);
    });
}

DWORD CZipObject::DeleteDirectory(const char* directory, const char* name)
{
    const std::string path = PathOf(directory, name);
    return WithArchive(ZipMode::ReadWrite, [&]() -> DWORD {
        while (const CZipDirEntry* folder = m_tree.FindFolder(path)) {
            if (folder->HasContents())
                return ERROR_DIR_NOT_EMPTY;
            if (const DWORD error = Delete(folder->ownEntries.back()))
                return error;
        }
        return ERROR_SUCCESS;
    });
}

DWORD CZipObject::TakeArchive(ZipMode mode)
{
    if (mode == ZipMode::ReadWrite && m_readOnly)
        return ERROR_ACCESS_DENIED;
    bool changed = false;
    const DWORD error = ZipReOpen(m_zip.Get(), mode, &changed);
    if (changed)
        m_tree = {};
    NoteNewEntries();
    return error;
}

// Copying looks each name up several times, and opening the file for that would cost more than the copy.
DWORD CZipObject::PrepareLookUp()
{
    if (!ZipLooksUnchanged(m_zip.Get()))
        return WithArchive(ZipMode::ReadOnly, [] { return DWORD{ERROR_SUCCESS}; });
    NoteNewEntries();
    return ERROR_SUCCESS;
}

void CZipObject::NoteNewEntries()
{
    ZipEntryInfo info;
    while (ZipGetAllFileInfo(m_zip.Get(), m_tree.GetCount(), &info) == ERROR_SUCCESS)
        m_tree.Append(info);
}

DWORD CZipObject::Delete(ZipTree::EntryId id)
{
    const ZipEntryInfo info = InfoOf(id);
    const size_t index = m_tree.IndexOf(id);
    if (const DWORD error = ZipDeleteFile(m_zip.Get(), index))
        return error;
    m_tree.Erase(index, info);
    m_hasDeleted = true;
    return ERROR_SUCCESS;
}

ZipEntryInfo CZipObject::InfoOf(ZipTree::EntryId id) const
{
    ZipEntryInfo info;
    // With a valid index only a lack of memory can fail.
    if (ZipGetAllFileInfo(m_zip.Get(), m_tree.IndexOf(id), &info) != ERROR_SUCCESS)
        throw std::bad_alloc();
    return info;
}

std::unique_ptr<CUnknownObject> CZipObject::MakeObject(const char* directory, ZipTree::EntryId file)
{
    const ZipEntryInfo info = InfoOf(file);
    auto object = std::make_unique<CZipFileObject>(*this, directory, info.name.c_str());
    object->SetFacts(FactsOf(info));
    if (!info.realNames.empty())
        object->SetRealName(info.realNames.back());
    return object;
}

std::unique_ptr<CUnknownObject> CZipObject::MakeObject(const char* directory, const CZipDirEntry& folder)
{
    auto object = std::make_unique<CZipDirectoryObject>(*this, directory, folder.name.c_str());
    object->SetFacts({FILE_ATTRIBUTE_DIRECTORY, 0, folder.dosDate, folder.dosTime});
    object->SetRealName(folder.realName);
    return object;
}
