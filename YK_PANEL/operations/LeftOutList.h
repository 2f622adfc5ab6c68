#pragma once

#include "framework/String.h"
#include "framework/Win32.h"

#include <string>
#include <vector>

/// What an operation left undone while it went on with the rest, or did otherwise than asked, told all at once at its
/// end.
class CLeftOutList {
public:
    /// A line names one object, and says why.
    void Add(const CString& line) { m_lines.push_back(ToWide(line)); }
    /// For a line with names that the code page lacks characters for.
    void Add(std::wstring line) { m_lines.push_back(std::move(line)); }
    bool IsEmpty() const { return m_lines.empty(); }
    /// Shows the heading with the lines, as many as a message box can hold; nothing when there are none.
    void Tell(UINT headingId) const;

private:
    std::vector<std::wstring> m_lines;
};
