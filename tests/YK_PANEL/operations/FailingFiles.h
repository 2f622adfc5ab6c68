#pragma once

#include "framework/Win32.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

enum class FileCall { Open, Read, Write, Close, Rename, Delete, List };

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

    /// What every drive claims to have left, if it is set.
    std::optional<uint64_t> freeBytes;
    Rule fails;

private:
    void Redirect(const char* library, const char* function, void* replacement);

    std::vector<std::pair<void**, void*>> m_redirected;
};
