#pragma once

#include "frame/Api.h"
#include "framework/String.h"

#include <optional>
#include <vector>

/// An outside editor and the extension of the files that it edits.
struct CYKEditorEntry {
    CYKEditorEntry(const CString& typedExtension, const CString& path)
        : extension(typedExtension.Mid(typedExtension.StartsWith(".") ? 1 : 0)), program(path)
    {
    }

    CString extension; ///< without its dot
    CString program;
};

/// The user's outside editors, as kept in the profile.
class YK_FRAME_API CYKEditorList {
public:
    enum class SaveResult { Saved = 1, Declined = 2, Failed };

    /// Loads the list.
    CYKEditorList();

    /// Asks whether to keep the changes, if there are any, and writes the list.
    SaveResult Save();

    const std::vector<CYKEditorEntry>& GetEntries() const { return m_entries; }
    /// The entries, for changing: the list counts as modified from now on.
    std::vector<CYKEditorEntry>& Modify();

    /// The program for what follows the last dot of a path.
    std::optional<CString> FindProgram(const CString& path) const;

private:
    bool Write() const;

    std::vector<CYKEditorEntry> m_entries;
    bool m_modified = false;
};
