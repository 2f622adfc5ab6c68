/*
 * Holds one cursor name for each directory level, with the shown level at the front of a deque and
 * the root at its back. Going down pushes an entry and going up pops one, while `Rebuild` and
 * `ToText` carry the same order to and from a text.
 */
#include "listing/FocusHistory.h"

#include "obj/PathNode.h"

namespace {

constexpr char kEntryEnd = '\r';

} // namespace

void CFocusHistory::Rebuild(const CYkPathNode& directory, const CString& saved)
{
    m_names.clear();
    int start = 0;
    for (const CYkPathNode* level = &directory; level; level = level->GetParent()) {
        const int found = saved.Find(kEntryEnd, start);
        const int end = found == CString::kNotFound ? saved.GetLength() : found;
        // With "x\r..\r" saved for two levels, the first pass takes "x" from 0 to 1 and the second
        // ".." from 2 to 4.
        m_names.push_back(saved.IsEmpty() ? CString(kParentName) : saved.Mid(start, end - start));
        start = end + 1;
    }
}

CString CFocusHistory::ToText() const
{
    CString text;
    for (const CString& name : m_names)
        text += name + kEntryEnd;
    return text;
}

void CFocusHistory::SetHead(const CString& name)
{
    if (m_names.empty())
        m_names.emplace_front();
    m_names.front() = name;
}

void CFocusHistory::Enter(const CString& directory)
{
    SetHead(directory);
    m_names.emplace_front(kParentName);
}

void CFocusHistory::Leave(const CString& directory)
{
    // The entry of the level being left goes first, so that `SetHead` then puts the name of that
    // directory on its parent's level, where the cursor is to return.
    if (!m_names.empty())
        m_names.pop_front();
    SetHead(directory);
}
