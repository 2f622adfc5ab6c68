#include "frame/CommandHistory.h"

void CCommandHistory::Add(CString command)
{
    if (command.TrimRight().IsEmpty())
        return;
    std::erase_if(m_entries, [&](const CString& entry) { return EqualsNoCase(entry, command); });
    m_cursor = m_entries.size();
    m_entries.push_back(std::move(command));
}

std::optional<CString> CCommandHistory::Step(size_t forward)
{
    if (m_entries.empty())
        return std::nullopt;
    m_cursor = (m_cursor + forward) % m_entries.size();
    return m_entries[m_cursor];
}
