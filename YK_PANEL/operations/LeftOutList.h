#pragma once

#include "framework/String.h"
#include "framework/Win32.h"

#include <vector>

/// What an operation left undone while it went on with the rest, told all at once at its end.
class CLeftOutList {
public:
    /// A line names one object, and says why.
    void Add(CString line) { m_lines.push_back(std::move(line)); }
    bool IsEmpty() const { return m_lines.empty(); }
    /// Shows the heading with the lines, as many as a message box can hold; nothing when there are none.
    void Tell(UINT headingId) const;

private:
    std::vector<CString> m_lines;
};
