#pragma once

#include "obj/NodeRef.h"
#include "obj/OpenObject.h"

#include <optional>

/// A file that an operation writes. On a disk it is written under a name of its own beside the target, `~yk<n>.part`,
/// and only Commit gives it the target's name, in one step that replaces the old file; so whenever the program stops,
/// the target's name holds the old file or the whole new one. In a container or on the linked PC the target itself is
/// written, and an old file is removed first, as it is on a disk that has no room for both. Unless Commit succeeds,
/// what was written is removed again. Every failure but that of Write has been told to the user.
class CTargetFile {
public:
    /// What becomes of the data's source after the commit. One that goes waits until the data are on the disk, so that
    /// a power cut cannot take both.
    enum class SourceFate { Stays, Goes };

    explicit CTargetFile(CUnknownObject& target) : m_target(target) {}
    CTargetFile(const CTargetFile&) = delete;
    CTargetFile& operator=(const CTargetFile&) = delete;
    ~CTargetFile();

    /// Without `replace`, a file of the target's name makes this fail. `size` is what is going to be written.
    [[nodiscard]] bool Open(bool replace, uint64_t size);
    [[nodiscard]] bool Write(const void* data, DWORD count) { return m_file->Write(data, count); }
    /// Whether a file of this PC's disks is being written, with the system's own calls.
    bool IsOnDisk() const { return static_cast<bool>(m_written); }
    [[nodiscard]] bool Commit(const FILETIME& modified, SourceFate source = SourceFate::Stays);

private:
    bool FitsOnlyWithoutOldFile(uint64_t size) const;
    bool OpenBeside();
    bool TakeTargetName();
    void RemovePartial();

    CUnknownObject& m_target;
    /// On a disk, the file that is written until it takes the target's name.
    NodeRef m_written;
    bool m_replace = false;
    std::optional<COpenObject> m_file;
    bool m_isPartial = false;
};

/// Waits until what was written into `directory`, if it lies in an archive or disk image, is on the disk, as before
/// the sources of its entries go. False, and the user has been told, when that fails.
bool FlushContainerOf(CYkPathNode& directory);
