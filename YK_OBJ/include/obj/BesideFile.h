#pragma once

#include "obj/NodeRef.h"
#include "obj/OpenObject.h"

#include <optional>

/// The new content of a file of this PC's disks. It is written under a name of its own beside the file,
/// `~yk<n>.part`, and only Commit gives it the file's name, in one step that may replace the old file; so whenever the
/// program stops, the name holds the old file or the whole new one. Unless Commit succeeds, the part is removed again.
class YK_OBJ_API CBesideFile {
public:
    explicit CBesideFile(CUnknownObject& target) : m_target(target) {}
    CBesideFile(const CBesideFile&) = delete;
    CBesideFile& operator=(const CBesideFile&) = delete;
    /// Removes a part that is left, without a word.
    ~CBesideFile();

    /// With `replace`, the old file must be one that may be replaced at the end. Failures are told as the target's,
    /// whose name the user knows.
    [[nodiscard]] bool Open(bool replace);
    [[nodiscard]] bool Write(const void* data, DWORD count) { return m_file->Write(data, count); }
    HANDLE Get() const { return m_file->Get(); }
    bool SetModifiedTime(const FILETIME& modified) const;
    /// Closes the part and gives it the target's name. Without `replace`, a file of that name makes this fail; with
    /// `flush`, the data are on the disk before the name changes. Failures are told.
    [[nodiscard]] bool Commit(bool replace, bool flush);

    /// The part while there is one, which errors of its own keep to themselves.
    CUnknownObject* GetPart() const;
    /// Closes the part and removes it; false, with the last error set, when it stays.
    bool Discard();

private:
    bool TakeTargetName(bool replace);

    CUnknownObject& m_target;
    NodeRef m_part;
    std::optional<COpenObject> m_file;
};
