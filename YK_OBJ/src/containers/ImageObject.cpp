#include "containers/ImageObject.h"

#include "containers/ImageEntryObjects.h"

namespace {

EntryFacts FactsOf(const CImageDirEntry& entry)
{
    return {entry.attributes, entry.size, entry.dosDate, entry.dosTime};
}

/// The time is stored as the file has it, in UTC, just as it is read back without conversion.
CImageDirEntry DescribeNewFile(const char* name, const FileStore& source)
{
    const FILETIME time = source.WriteTime();
    CImageDirEntry entry{.name = name, .attributes = FILE_ATTRIBUTE_ARCHIVE};
    CheckStoreCall(FileTimeToDosDateTime(&time, &entry.dosDate, &entry.dosTime));
    return entry;
}

} // namespace

FatType GetFatImageType(const char* path)
{
    FatType type = FatType::None;
    CatchStoreError([&] {
        FileStore image(path, FileStore::Mode::Read);
        type = ReadFatType(image);
    });
    return type;
}

// A boot sector that makes no volume is refused at once, so that the user learns what is wrong with it.
std::unique_ptr<CContainerObject> CImageObject::Open(const char* path, bool readOnly)
{
    auto container = std::make_unique<CImageObject>(path, readOnly);
    if (!Succeeds(container->WithImage(FileStore::Mode::Read, [&] { FatGeometry{*container->m_image}; })))
        return nullptr;
    return container;
}

bool CImageObject::TempClose()
{
    m_image.reset();
    return true;
}

bool CImageObject::ReOpen()
{
    return Succeeds(TakeImage(FileStore::Mode::Read));
}

/// Every write has closed the image, but the system may still hold its data. Flushing through any handle of the file
/// writes them all.
bool CImageObject::Flush()
{
    return m_readOnly || Succeeds(WithImage(FileStore::Mode::Update, [this] { m_image->Flush(); }));
}

template <typename Operation>
DWORD CImageObject::WithImage(FileStore::Mode mode, Operation operation)
{
    if (const DWORD error = TakeImage(mode))
        return error;
    const DWORD error = CatchStoreError(operation);
    TempClose();
    return error;
}

std::unique_ptr<CSearchHandle> CImageObject::FindFirstObject(const char* directory)
{
    auto search = std::make_unique<CEntrySearch>();
    const auto list = [&] {
        for (const CImageDirEntry& entry : m_volume.ReadDirectory(*m_image, directory).Entries())
            search->Add(MakeObject(directory, entry));
    };
    if (!Succeeds(CheckEntryDirectory(directory)) || !Succeeds(WithImage(FileStore::Mode::Read, list)))
        return nullptr;
    return search;
}

std::unique_ptr<CUnknownObject> CImageObject::FindObject(const char* directory, const char* name)
{
    std::unique_ptr<CUnknownObject> object;
    Succeeds(WithImage(FileStore::Mode::Read, [&] { object = MakeObject(directory, Find(directory, name)); }));
    return object;
}

std::unique_ptr<CUnknownObject> CImageObject::CreateNewObject(const char* directory, const char* name, bool isFile)
{
    return MakeObject(directory, name, isFile);
}

DWORD CImageObject::FindEntry(const char* directory, const char* name, EntryFacts& facts)
{
    return WithImage(FileStore::Mode::Read, [&] { facts = FactsOf(Find(directory, name)); });
}

DWORD CImageObject::Extract(const char* directory, const char* name, const char* temporaryPath)
{
    return WithImage(FileStore::Mode::Read, [&] {
        FileStore target(temporaryPath, FileStore::Mode::Overwrite);
        m_volume.Extract(*m_image, directory, name, target);
    });
}

DWORD CImageObject::AddFile(const char* directory, const char* name, FileStore& source)
{
    return WithImage(FileStore::Mode::Update,
                     [&] { m_volume.Add(*m_image, directory, DescribeNewFile(name, source), source); });
}

DWORD CImageObject::DeleteEntry(const char* directory, const char* name)
{
    return WithImage(FileStore::Mode::Update, [&] {
        if (m_volume.ReadDirectory(*m_image, directory).Find(name))
            m_volume.Remove(*m_image, directory, name);
    });
}

DWORD CImageObject::TakeImage(FileStore::Mode mode)
{
    return CatchStoreError([&] { m_image.emplace(GetPath(), mode); });
}

const CImageDirEntry& CImageObject::Find(const char* directory, const char* name)
{
    const CImageDirEntry* entry = m_volume.ReadDirectory(*m_image, directory).Find(name);
    if (!entry)
        throw StoreError{ERROR_FILE_NOT_FOUND};
    return *entry;
}

std::unique_ptr<CUnknownObject> CImageObject::MakeObject(const char* directory, const CImageDirEntry& entry)
{
    auto object = MakeObject(directory, entry.name.c_str(), !entry.IsDirectory());
    object->SetFacts(FactsOf(entry));
    return object;
}

std::unique_ptr<CEntryObject> CImageObject::MakeObject(const char* directory, const char* name, bool isFile)
{
    if (isFile)
        return std::make_unique<CImageFileObject>(*this, directory, name);
    return std::make_unique<CImageDirectoryObject>(directory, name);
}
