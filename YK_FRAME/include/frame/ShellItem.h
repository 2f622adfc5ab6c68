#pragma once

#include "frame/Api.h"
#include "framework/Gdi.h"

#include <vector>

/// The roots of this PC's drives, such as "C:\".
YK_FRAME_API std::vector<CString> DriveRoots();

/// A drive or a directory as the shell shows it in a list.
class YK_FRAME_API CShellItem {
public:
    explicit CShellItem(const CString& path, bool open = false);

    const CString& GetDisplayName() const { return m_displayName; }
    /// The system's list of small icons, and the index of this item's in it.
    HIMAGELIST GetImages() const { return m_images; }
    int GetIcon() const { return m_icon; }
    /// Draws the icon at the left of an item's rectangle, and answers the room that is left for text.
    CRect DrawIcon(const CDC& dc, CRect item) const;

private:
    HIMAGELIST m_images = nullptr; ///< the system's, which is never destroyed
    int m_icon = 0;
    CString m_displayName;
};

/// Fills an owner-drawn item's background and sets the colours for its text.
YK_FRAME_API void PrepareItem(const CDC& dc, const DRAWITEMSTRUCT& item);

constexpr UINT kItemTextFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
