#pragma once

#include "framework/File.h"

#include <string>

/// The new contents of a file, written beside it. Only `Commit` puts them in its place; without that, or if anything
/// fails, the old file stays whole and the new one is removed. The file need not exist yet.
class FRAMEWORK_API CReplacementFile : public CFile {
public:
    /// Starts empty, open for reading and writing. Refuses a target that is read-only or a directory.
    explicit CReplacementFile(const CString& target);
    ~CReplacementFile() override;

    /// Flushes and closes the new file and gives it the target's name and attributes. The target must be closed by now.
    void Commit();

private:
    void TakeOverProperties();
    void Exchange();

    // Wide, because the target of a link may have a name that the ANSI code page cannot spell.
    std::wstring m_target;
    std::wstring m_temporary;
};
