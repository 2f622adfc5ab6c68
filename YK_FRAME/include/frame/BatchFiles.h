#pragma once

#include "frame/Api.h"
#include "framework/String.h"

#include <vector>

/// The temporary batch files that typed commands run from. The interpreter reads a batch file line by line while it
/// runs, so each run has a file of its own; all are deleted with this object.
class YK_FRAME_API CBatchFiles {
public:
    CBatchFiles() = default;
    CBatchFiles(const CBatchFiles&) = delete;
    CBatchFiles& operator=(const CBatchFiles&) = delete;
    ~CBatchFiles();

    /// Writes a new batch file that is to be started in `directory`, and answers its path. Throws a `CException` when
    /// it cannot be written, or when the OEM code page would turn the commands into others.
    CString Write(const CString& commands, const CString& directory);

    /// Whether the interpreter refuses to start in a directory. For a network share it goes to the Windows folder, and
    /// runs the commands there; the files of `Write` see to that themselves.
    static bool IsRefusedDirectory(const CString& directory) { return directory.StartsWith("\\\\"); }

private:
    std::vector<CString> m_paths;
    unsigned m_lastNumber = 0;
};
