#include "drives/DriveCombo.h"

#include "frame/ShellItem.h"
#include "framework/Path.h"

bool CYKDriveCombo::Create(CToolBar& bar, int width, int dropHeight, UINT id, HFONT font, DWORD style)
{
    if (!CYKPathCombo::Create(bar, width, dropHeight, id, font, style | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS))
        return false;
    FillWithDrives();
    return true;
}

void CYKDriveCombo::FillWithDrives()
{
    ResetContent();
    for (const CString& root : DriveRoots()) {
        if (GetDriveType(root) >= DRIVE_REMOVABLE)
            AddString(root);
    }
}

void CYKDriveCombo::ShowPath(const CString& path)
{
    if (path.Mid(1, 2) != ":\\")
        return;
    SetCurSel(kNone);
    for (int index = GetCount() - 1; index >= 0; --index) {
        if (GetItemData(index) != 0)
            DeleteString(index);
    }
    if (path.GetLength() == kDriveRootLength)
        return SetCurSel(FindStringExact(kNone, path));

    // The list is sorted, which puts each directory right below its parent.
    LPARAM depth = 1;
    for (int end = path.Find('\\', kDriveRootLength); end >= 0; end = path.Find('\\', end + 1))
        SetItemData(AddString(path.Left(end)), depth++);
    const int current = AddString(path);
    SetItemData(current, depth | kCurrentMark);
    SetCurSel(current);
}

CString CYKDriveCombo::GetChosenPath() const
{
    const int index = GetCurSel();
    return GetItemData(index) & kCurrentMark ? CString() : GetText(index);
}

void CYKDriveCombo::DrawItem(const DRAWITEMSTRUCT& item)
{
    constexpr int kIndent = 10;
    const CDC dc(item.hDC);
    const auto saved = dc.Save();
    PrepareItem(dc, item);
    const int index = static_cast<int>(item.itemID);
    if (index == kNone)
        return;

    const LPARAM data = GetItemData(index);
    CRect rect = item.rcItem;
    if (!(item.itemState & ODS_COMBOBOXEDIT))
        rect.left += kIndent * static_cast<int>(data & ~kCurrentMark);
    const CShellItem shellItem(GetText(index), data & kCurrentMark);
    dc.DrawText(shellItem.GetDisplayName(), shellItem.DrawIcon(dc, rect), kItemTextFormat);
}
