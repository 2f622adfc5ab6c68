#pragma once

#include "obj/BesideFile.h"
#include "obj/OpenObject.h"

#include <optional>

/// A file that an operation writes. On a disk it is written beside the target (CBesideFile), and so it is on the linked
/// PC, which gives it the target's name once it is closed after its time was set; whenever either program stops, the
/// target's name holds the old file or the whole new one. In a container the target itself is written, and an old
/// file is removed first, as it is on a disk that has no room for both. Unless Commit succeeds, what was written is
/// removed again. Every failure but that of Write has been told to the user.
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
    [[nodiscard]] bool Write(const void* data, DWORD count)
    {
        return m_beside ? m_beside->Write(data, count) : m_file->Write(data, count);
    }
    /// Whether a file of this PC's disks is being written, with the system's own calls.
    bool IsOnDisk() const { return m_beside.has_value(); }
    [[nodiscard]] bool Commit(const FILETIME& modified, SourceFate source = SourceFate::Stays);

private:
    bool FitsOnlyWithoutOldFile(uint64_t size) const;
    void RemovePartial();

    CUnknownObject& m_target;
    bool m_replace = false;
    /// On a disk, the file that is written until it takes the target's name.
    std::optional<CBesideFile> m_beside;
    /// Elsewhere, the target itself.
    std::optional<COpenObject> m_file;
    /// Whether the target holds what was written, which goes unless it is committed. The linked PC removes what it has
    /// received of a file that it is not told to keep.
    bool m_isPartial = false;
};

/// Waits until what was written into `directory`, if it lies in an archive or disk image, is on the disk, as before
/// the sources of its entries go. False, and the user has been told, when that fails.
bool FlushContainerOf(CYkPathNode& directory);
