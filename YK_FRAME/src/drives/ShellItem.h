#pragma once

#include "framework/Gdi.h"

#include <vector>

/// The roots of this PC's drives, such as "C:\".
std::vector<CString> DriveRoots();

/// A drive or a directory as the shell shows it in a list.
class CShellItem {
public:
    explicit CShellItem(const CString& path, bool open = false);

    const CString& GetDisplayName() const { return m_displayName; }
    /// Draws the icon at the left of an item's rectangle, and answers the room that is left for text.
    CRect DrawIcon(const CDC& dc, CRect item) const;

private:
    HIMAGELIST m_images = nullptr; ///< the system's, which is never destroyed
    int m_icon = 0;
    CString m_displayName;
};

/// Fills an owner-drawn item's background and sets the colours for its text.
void PrepareItem(const CDC& dc, const DRAWITEMSTRUCT& item);

constexpr UINT kItemTextFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
