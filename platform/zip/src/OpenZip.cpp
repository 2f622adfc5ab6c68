#include "OpenZip.h"

#include "ZipNames.h"
#include "framework/Path.h"

#include <bit>
#include <memory>

namespace {

constexpr uint64_t kLargestSpoolInMemory = 8 * 1024 * 1024;
constexpr WORD kFirstDosDate = 0x0021; // 1 January 1980
constexpr char kTemporaryPrefix[] = "zip";

DWORD AttributesOf(const char* path)
{
    const DWORD attributes = GetFileAttributesA(path);
    CheckStoreCall(attributes != INVALID_FILE_ATTRIBUTES);
    return attributes;
}

/// Runs `fill`, which writes the file at `path`, and removes the file when that fails.
template <typename Fill>
void RemoveOnFailure(const char* path, Fill fill)
{
    if (const DWORD error = CatchStoreError(fill)) {
        DeleteFileA(path);
        throw StoreError{error};
    }
}

std::string RequireFullPath(const char* path)
{
    const std::optional<CString> full = FullPathOf(path);
    if (!full)
        throw StoreError{ERROR_BAD_PATHNAME};
    return full->Str();
}

std::string CreateTemporaryFile(const CString& directory)
{
    char path[MAX_PATH];
    CheckStoreCall(GetTempFileNameA(directory, kTemporaryPrefix, 0, path));
    return path;
}

std::unique_ptr<ByteStore> MakeSpool(uint64_t size)
{
    if (size <= kLargestSpoolInMemory)
        return std::make_unique<MemoryStore>();
    return std::make_unique<FileStore>(CreateTemporaryFile(TemporaryFolder()).c_str(), FileStore::Mode::Scratch);
}

void SetTime(ZipEntryInfo& info, const FILETIME& utcTime)
{
    FILETIME local;
    if (!FileTimeToLocalFileTime(&utcTime, &local) || !FileTimeToDosDateTime(&local, &info.dosDate, &info.dosTime))
        info.dosDate = kFirstDosDate;
}

ZipEntryInfo Describe(const char* directory, const char* name, const FILETIME& utcTime, DWORD attributes)
{
    ZipEntryInfo info{.name = name, .directory = {}, .attributes = attributes};
    for (const std::string_view element : SplitEntryPath(directory))
        info.directory.append(element).push_back('\\');
    SetTime(info, utcTime);
    return info;
}

FILETIME Now()
{
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return now;
}

} // namespace

OpenZip::OpenZip(const char* path, ZipMode mode) : m_path(RequireFullPath(path))
{
    if (IsProgramOrDocument(m_path.c_str()))
        throw StoreError{ERROR_NOT_SUPPORTED};
    ReOpen(mode);
}

OpenZip::~OpenZip()
{
    if (m_addition)
        AbandonAdd();
    if (HasUnsaved())
        CatchStoreError([this] {
            ReOpen(ZipMode::ReadWrite);
            Save();
        });
}

void OpenZip::Create(const char* path)
{
    if (IsProgramOrDocument(path) || IsOtherArchiveKind(path))
        throw StoreError{ERROR_NOT_SUPPORTED};
    auto file = std::make_unique<FileStore>(path, FileStore::Mode::CreateNew);
    RemoveOnFailure(path, [&] { ZipArchive::WriteEmpty(*std::exchange(file, nullptr)); });
}

bool OpenZip::ReOpen(ZipMode mode)
{
    // Nobody else can write the file while it is held for the addition.
    if (m_addition)
        return false;
    m_file.reset();
    FileStore file(m_path.c_str(), mode == ZipMode::ReadWrite ? FileStore::Mode::Update : FileStore::Mode::Read);
    const Stamp stamp = StampOf(file);
    // File times are too coarse to stake a change on; and a new one may come from the closing of our own last change.
    // While they stay, the end of the directory and all after it will do, or adding many entries would be quadratic.
    const bool mustCompare = mode == ZipMode::ReadWrite || stamp != m_stamp;
    const bool changed = !m_archive || (mustCompare && !m_archive->IsCurrent(file, stamp != m_stamp));
    if (changed) {
        m_hasLostChanges |= m_archive && !m_archive->IsSaved();
        m_archive = ZipArchive(file);
        m_hasDeadData = false;
    }
    m_stamp = stamp;
    m_mode = mode;
    m_file = std::move(file);
    return changed;
}

bool OpenZip::LooksUnchanged() const
{
    WIN32_FILE_ATTRIBUTE_DATA facts;
    if (!GetFileAttributesExA(m_path.c_str(), GetFileExInfoStandard, &facts))
        return false;
    const ULARGE_INTEGER size{{facts.nFileSizeLow, facts.nFileSizeHigh}};
    return Stamp{size.QuadPart, std::bit_cast<uint64_t>(facts.ftLastWriteTime)} == m_stamp;
}

void OpenZip::Extract(size_t index, const char* targetPath)
{
    CheckIndex(index);
    FileStore& file = File();
    auto target = std::make_unique<FileStore>(targetPath, FileStore::Mode::Overwrite);
    RemoveOnFailure(targetPath, [&] { m_archive->Extract(file, index, *std::exchange(target, nullptr)); });
}

void OpenZip::Extract(size_t index, ByteStore& target)
{
    CheckIndex(index);
    m_archive->Extract(File(), index, target);
}

void OpenZip::AddFile(ByteStore& source, const FILETIME& utcTime, const char* directory, const char* name,
                      ZipMethod method)
{
    if (*name == '\0')
        throw StoreError{ERROR_INVALID_NAME};
    // A waiting directory lets the data go straight into the archive.
    const auto spool = m_isDeferred ? std::make_unique<MemoryStore>() : MakeSpool(source.Size());
    m_archive->Add(ChangeableFile(), Describe(directory, name, utcTime, FILE_ATTRIBUTE_ARCHIVE), source, method, *spool,
                   !m_isDeferred);
    NoteOwnChange();
}

void OpenZip::AddDirectory(const char* directory)
{
    MemoryStore nothing;
    m_archive->Add(ChangeableFile(), Describe(directory, "", Now(), FILE_ATTRIBUTE_DIRECTORY), nothing,
                   ZipMethod::Store, nothing, !m_isDeferred);
    NoteOwnChange();
}

void OpenZip::BeginAdd(const char* directory, const char* name, ZipMethod method)
{
    if (*name == '\0')
        throw StoreError{ERROR_INVALID_NAME};
    m_addition =
        m_archive->BeginAdd(ChangeableFile(), Describe(directory, name, Now(), FILE_ATTRIBUTE_ARCHIVE), method);
    NoteOwnChange();
}

void OpenZip::WriteAdded(ByteSpan data)
{
    m_archive->WriteAdded(File(), Addition(), data);
}

// The entry's time is that of its end, as when its data are added in one piece.
void OpenZip::FinishAdd()
{
    ZipAddition addition = std::move(Addition());
    m_addition.reset();
    SetTime(addition.entry.info, Now());
    m_archive->FinishAdd(File(), addition, !m_isDeferred);
    NoteOwnChange();
}

void OpenZip::AbandonAdd()
{
    const ZipAddition addition = std::move(Addition());
    m_addition.reset();
    CatchStoreError([&] { m_archive->AbandonAdd(File(), addition); });
    NoteOwnChange();
}

std::unique_ptr<ZipEntryReader> OpenZip::OpenEntry(size_t index)
{
    CheckIndex(index);
    const uint64_t dataStart = m_archive->DataStartOf(File(), index);
    // Written meanwhile is only what lies beyond the entry, by this program, which holds the file for that.
    UniqueFile file(CreateFileA(m_path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    CheckStoreCall(static_cast<bool>(file));
    return std::make_unique<ZipEntryReader>(FileStore(std::move(file)), Entries()[index], dataStart);
}

void OpenZip::Delete(size_t index)
{
    CheckIndex(index);
    m_archive->Delete(ChangeableFile(), index, !m_isDeferred);
    m_hasDeadData = true;
    NoteOwnChange();
}

void OpenZip::Save()
{
    if (!HasUnsaved())
        return;
    ChangeableFile();
    if (std::exchange(m_hasLostChanges, false))
        throw StoreError{ERROR_FILE_INVALID};
    m_archive->Save(WritableFile());
    NoteOwnChange();
}

void OpenZip::Pack()
{
    // One attempt for each change, or every listing would copy an archive that a full disk has no room for.
    ChangeableFile();
    Save();
    if (!std::exchange(m_hasDeadData, false) || IsLinked())
        return;
    const DWORD attributes = AttributesOf(m_path.c_str());
    const std::string copyPath = CreateTemporaryFile(WithoutLastElement(m_path));
    RemoveOnFailure(copyPath.c_str(), [&] {
        std::optional<FileStore> copy(std::in_place, copyPath.c_str(), FileStore::Mode::Overwrite);
        ZipArchive packed = m_archive->Pack(File(), *copy);
        copy->Flush();
        copy.reset();
        Release();
        CheckStoreCall(
            MoveFileExA(copyPath.c_str(), m_path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
        m_archive = std::move(packed);
    });
    SetFileAttributesA(m_path.c_str(), attributes);
}

OpenZip::Stamp OpenZip::StampOf(FileStore& file)
{
    return {file.Size(), std::bit_cast<uint64_t>(file.WriteTime())};
}

// The change is made, so a failure here is none of its own: the old stamp merely costs a comparison.
void OpenZip::NoteOwnChange()
{
    CatchStoreError([this] { m_stamp = StampOf(File()); });
}

FileStore& OpenZip::File()
{
    if (!m_file)
        throw StoreError{ERROR_INVALID_HANDLE};
    return *m_file;
}

FileStore& OpenZip::WritableFile()
{
    if (m_mode != ZipMode::ReadWrite)
        throw StoreError{ERROR_ACCESS_DENIED};
    return File();
}

FileStore& OpenZip::ChangeableFile()
{
    if (m_addition)
        throw StoreError{ERROR_BUSY};
    return WritableFile();
}

ZipAddition& OpenZip::Addition()
{
    if (!m_addition)
        throw StoreError{ERROR_INVALID_HANDLE};
    return *m_addition;
}

void OpenZip::CheckIndex(size_t index) const
{
    if (index >= Entries().size())
        throw StoreError{ERROR_NO_MORE_ITEMS};
}

// A copy that took this name's place would part it from the file's other names.
bool OpenZip::IsLinked()
{
    BY_HANDLE_FILE_INFORMATION facts;
    CheckStoreCall(GetFileInformationByHandle(File().Handle(), &facts));
    return facts.nNumberOfLinks > 1 || (AttributesOf(m_path.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT);
}
