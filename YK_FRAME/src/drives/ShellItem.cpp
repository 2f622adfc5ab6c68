#include "frame/ShellItem.h"

#include <shellapi.h>

std::vector<CString> DriveRoots()
{
    std::vector<CString> roots;
    const DWORD drives = GetLogicalDrives();
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (drives & (1u << (letter - 'A')))
            roots.push_back(FormatText("%c:\\", letter));
    }
    return roots;
}

CShellItem::CShellItem(const CString& path, bool open)
{
    SHFILEINFO info{};
    const UINT flags = SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_DISPLAYNAME | (open ? SHGFI_OPENICON : 0);
    m_images = reinterpret_cast<HIMAGELIST>(SHGetFileInfo(path, 0, &info, sizeof info, flags));
    m_icon = info.iIcon;
    m_displayName = m_images && *info.szDisplayName ? CString(info.szDisplayName) : path;
}

CRect CShellItem::DrawIcon(const CDC& dc, CRect item) const
{
    constexpr int kGap = 3;
    const int top = item.CenterPoint().y - GetSystemMetrics(SM_CYSMICON) / 2;
    if (m_images)
        ImageList_Draw(m_images, m_icon, dc, item.left + kGap, top, ILD_TRANSPARENT);
    item.left += kGap + GetSystemMetrics(SM_CXSMICON) + kGap;
    return item;
}

void PrepareItem(const CDC& dc, const DRAWITEMSTRUCT& item)
{
    const bool selected = item.itemState & ODS_SELECTED;
    dc.FillRect(item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    dc.SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    dc.SetBkMode(TRANSPARENT);
}
