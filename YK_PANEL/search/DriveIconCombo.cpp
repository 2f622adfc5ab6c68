/*
 * Fills a combo box with each drive's current directory, notes which item was picked, and paints
 * the items itself. Fill and OnSelectionChange both set m_chosen, so it must follow any change to
 * the list.
 */
#include "search/DriveIconCombo.h"

#include "frame/ShellItem.h"
#include "framework/MessageMap.h"
#include "framework/Path.h"
#include "search/Locations.h"

const MessageMap& CDriveIconCombo::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CDriveIconCombo>(CComboBox::GetMessageMap())
                                      .ReflectedControl(CBN_SELCHANGE, &CDriveIconCombo::OnSelectionChange);
    return map;
}

void CDriveIconCombo::Fill(char driveLetter)
{
    ResetContent();
    // The old index means nothing after ResetContent. If no root bears the letter, it stays kNone
    // and no item is selected.
    m_chosen = kNone;
    for (const CString& root : DriveRoots()) {
        const int index = AddString(CurrentDirectoryOf(root[0]));
        if (root[0] == ToUpper(driveLetter))
            m_chosen = index;
    }
    SetCurSel(m_chosen);
}

void CDriveIconCombo::SetItemHeights(int height) const
{
    SetItemHeight(kField, height);
    SetItemHeight(0, height);
}

bool CDriveIconCombo::OnSelectionChange()
{
    m_chosen = GetCurSel();
    return false; // the dialog hears of it too
}

void CDriveIconCombo::DrawItem(const DRAWITEMSTRUCT& item)
{
    const CDC dc(item.hDC);
    const auto saved = dc.Save();
    PrepareItem(dc, item);
    // Set after PrepareItem, so that the grey has the last word on the text colour.
    if (item.itemState & ODS_DISABLED)
        dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    // The first letter of the text names the drive, so an item without text must be passed over.
    if (const CString folder = GetText(static_cast<int>(item.itemID)); !folder.IsEmpty())
        dc.DrawText(folder, CShellItem(RootOfDrive(folder[0])).DrawIcon(dc, item.rcItem), kItemTextFormat);
    if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_SELECTED))
        dc.DrawFocusRect(item.rcItem);
}
