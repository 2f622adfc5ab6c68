#pragma once

#include "PanelApi.h"
#include "framework/String.h"

#include <deque>

class CYkPathNode;

/// The name of the entry that leads out of a directory.
constexpr const char* kParentName = "..";

/// The name under the cursor at each level, from the directory that a panel shows up to its root.
class YK_PANEL_API CFocusHistory {
public:
    /// One entry for each level of `directory`: those of a text from `ToText`, or ".." throughout without one.
    void Rebuild(const CYkPathNode& directory, const CString& saved = {});
    /// Each entry followed by a carriage return, the shown directory's first.
    CString ToText() const;

    /// The name of the shown level.
    CString GetHead() const { return m_names.empty() ? CString() : m_names.front(); }
    void SetHead(const CString& name);
    void Enter(const CString& directory);
    void Leave(const CString& directory);

private:
    std::deque<CString> m_names;
};
