#pragma once

#include "framework/Win32.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

enum class FileCall { Open, Read, Write, Flush, Close, Rename, Delete, List, SetAttributes };

/// For as long as it lives, the file calls of our libraries pass through this object, which makes some of them fail.
/// It sits below every kind of object, so archives and disk images meet the failures in their own files.
class FailingFiles {
public:
    /// Says whether a call fails. `path` is empty for a call on a handle.
    using Rule = std::function<bool(FileCall call, const std::string& path)>;

    explicit FailingFiles(Rule rule);
    FailingFiles(const FailingFiles&) = delete;
    FailingFiles& operator=(const FailingFiles&) = delete;
    ~FailingFiles();

    /// What every drive claims to have left, if it is set. With none, attributes are set as Wine sets them on a full
    /// drive: hidden, system and archive live in an extended attribute that needs room, so only read-only changes,
    /// and the call answers success all the same.
    std::optional<uint64_t> freeBytes;
    /// Attributes are set as Wine sets them for a user without special rights: read-only goes into the file's mode
    /// first, and a file that is read-only then keeps its other attributes as they were.
    bool setsModeFirst = false;
    Rule fails;

private:
    void Redirect(const char* library, const char* function, void* replacement);

    std::vector<std::pair<void**, void*>> m_redirected;
};
