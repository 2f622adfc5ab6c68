#pragma once

#include "frame/Api.h"
#include "framework/String.h"

#include <optional>
#include <vector>

/// The commands run in this session, oldest first, and the place that stepping through them has reached.
class YK_FRAME_API CCommandHistory {
public:
    /// Makes a command the latest, in place of one that differs only in case, and puts the cursor on it.
    void Add(CString command);

    // Both step round the ends, and answer nothing while the history is empty.
    std::optional<CString> Previous() { return Step(m_entries.size() - 1); }
    std::optional<CString> Next() { return Step(1); }

    const std::vector<CString>& GetEntries() const { return m_entries; }

private:
    std::optional<CString> Step(size_t forward);

    std::vector<CString> m_entries;
    size_t m_cursor = 0;
};
