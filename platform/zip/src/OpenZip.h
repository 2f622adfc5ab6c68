#pragma once

#include "zip/ZipArchive.h"

#include <optional>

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
    void Release() { m_file.reset(); }
    bool LooksUnchanged() const;

    const std::vector<ZipEntry>& Entries() const { return m_archive->Entries(); }
    void Extract(size_t index, const char* targetPath);
    void Extract(size_t index, ByteStore& target);
    void AddFile(ByteStore& source, const FILETIME& utcTime, const char* directory, const char* name, ZipMethod method);
    void AddDirectory(const char* directory);
    void Delete(size_t index);
    void Pack();

    /// While saving is deferred, the directory is written now and then, and by Save.
    void DeferSaving(bool defer) { m_isDeferred = defer; }
    /// Fails when the file was changed by somebody else while its directory waited: what had been added since it
    /// was last written is lost.
    void Save();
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
    void CheckIndex(size_t index) const;
    bool IsLinked();

    std::string m_path;
    ZipMode m_mode = ZipMode::ReadOnly;
    std::optional<FileStore> m_file;
    std::optional<ZipArchive> m_archive;
    Stamp m_stamp;
    bool m_hasDeadData = false;
    bool m_isDeferred = false;
    bool m_hasLostChanges = false;
};
