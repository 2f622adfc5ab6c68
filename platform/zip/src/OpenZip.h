#pragma once

#include "ZipCodec.h"
#include "zip/ZipArchive.h"

#include <optional>

/// An entry's data as they are read, through a handle of the file of its own.
class ZipEntryReader {
public:
    ZipEntryReader(FileStore file, const ZipEntry& entry, uint64_t dataStart)
        : m_file(std::move(file)), m_unpacker(entry, dataStart)
    {
    }

    size_t Read(std::span<uint8_t> output) { return m_unpacker.Read(m_file, output); }

private:
    FileStore m_file;
    DataUnpacker m_unpacker;
};

/// An archive file behind a ZipHandle, held or released. Failures throw StoreError.
class OpenZip {
public:
    OpenZip(const char* path, ZipMode mode);
    OpenZip(const OpenZip&) = delete;
    OpenZip& operator=(const OpenZip&) = delete;
    /// Writes the directory that is still waiting.
    ~OpenZip();
    static void Create(const char* path);

    /// Answers whether the directory had to be read anew.
    bool ReOpen(ZipMode mode);
    void Release()
    {
        if (!m_addition)
            m_file.reset();
    }
    bool LooksUnchanged() const;

    const std::vector<ZipEntry>& Entries() const { return m_archive->Entries(); }
    void Extract(size_t index, const char* targetPath);
    void Extract(size_t index, ByteStore& target);
    void AddFile(ByteStore& source, const FILETIME& utcTime, const char* directory, const char* name, ZipMethod method);
    void AddDirectory(const char* directory);
    /// While an entry is being written, the file stays taken and nothing else may change it.
    void BeginAdd(const char* directory, const char* name, ZipMethod method);
    void WriteAdded(ByteSpan data);
    void FinishAdd();
    void AbandonAdd();
    std::unique_ptr<ZipEntryReader> OpenEntry(size_t index);
    void Delete(size_t index);
    void Pack();

    /// While saving is deferred, the directory is written now and then, and by Save.
    void DeferSaving(bool defer) { m_isDeferred = defer; }
    /// Fails when the file was changed by somebody else while its directory waited: what had been added since it
    /// was last written is lost.
    void Save();
    void Flush() { WritableFile().Flush(); }
    bool HasUnsaved() const { return m_hasLostChanges || (m_archive && !m_archive->IsSaved()); }

private:
    /// What tells one state of the file from another without reading it.
    struct Stamp {
        uint64_t size = 0;
        uint64_t writeTime = 0;
        bool operator==(const Stamp&) const = default;
    };

    static Stamp StampOf(FileStore& file);
    void NoteOwnChange();
    FileStore& File();
    FileStore& WritableFile();
    /// The file, for a change other than the addition of an entry whose data are being written.
    FileStore& ChangeableFile();
    ZipAddition& Addition();
    void CheckIndex(size_t index) const;
    bool IsLinked();

    std::string m_path;
    ZipMode m_mode = ZipMode::ReadOnly;
    std::optional<FileStore> m_file;
    std::optional<ZipArchive> m_archive;
    std::optional<ZipAddition> m_addition;
    Stamp m_stamp;
    bool m_hasDeadData = false;
    bool m_isDeferred = false;
    bool m_hasLostChanges = false;
};
