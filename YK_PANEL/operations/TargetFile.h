#pragma once

#include "obj/NodeRef.h"
#include "obj/OpenObject.h"

#include <optional>

/// A file that an operation writes. Unless Commit succeeds it is removed again, and on a disk with room for both the
/// file that it was to replace comes back. Every failure but that of Write has been told to the user.
class CTargetFile {
public:
    explicit CTargetFile(CUnknownObject& target) : m_target(target) {}
    CTargetFile(const CTargetFile&) = delete;
    CTargetFile& operator=(const CTargetFile&) = delete;
    ~CTargetFile();

    /// Without `replace`, a file of the target's name makes this fail. `size` is what is going to be written.
    [[nodiscard]] bool Open(bool replace, uint64_t size);
    [[nodiscard]] bool Write(const void* data, DWORD count) { return m_file->Write(data, count); }
    [[nodiscard]] bool Commit(const FILETIME& modified);

private:
    bool FitsOnlyWithoutOldFile(uint64_t size) const;
    bool SetOldFileAside();
    void PutOldFileBack() const;

    CUnknownObject& m_target;
    std::optional<COpenObject> m_file;
    bool m_isPartial = false;
    NodeRef m_oldFile;
};
