#include "config/UserMenuListBox.h"

#include "frame/ShellItem.h"
#include "framework/MessageMap.h"
#include "resources/ConfigIds.h"

#include <algorithm>

namespace {

constexpr int kTextIndent = 2;
constexpr int kTitleOffset = 40;
constexpr int kArrowWidth = 15;

bool IsFunctionKey(UINT key)
{
    return key >= VK_F1 && key <= VK_F12;
}

char ArrowOf(const CUserMenuItem& item)
{
    return item.type == CUserMenuItem::Type::SubMenu ? '>' : ' ';
}

} // namespace

const MessageMap& CUserMenuListBox::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CUserMenuListBox>(CListBox::GetMessageMap())
                                      .On<WM_KEYDOWN>(&CUserMenuListBox::OnKeyDown)
                                      .On<WM_SYSKEYDOWN>(&CUserMenuListBox::OnSysKeyDown)
                                      .On<WM_CHAR>(&CUserMenuListBox::OnChar)
                                      .On(WM_HELP, &CUserMenuListBox::OnHelp);
    return map;
}

void CUserMenuListBox::Fill(int lineToSelect)
{
    ResetContent();
    const auto& items = m_menu.GetItems();
    for (size_t position = 0; position < items.size(); ++position) {
        if (const CUserMenuItem& item = items[position]; !item.title.IsEmpty())
            SetItemData(AddString(FormatText("%-4s %-20s  %c", item.hotKey, item.title, ArrowOf(item))), position);
    }
    SetCurSel(std::min(lineToSelect, GetCount() - 1));
}

std::optional<size_t> CUserMenuListBox::GetSelectedPosition() const
{
    return GetCurSel() == kNone ? std::nullopt : std::optional<size_t>(GetItemData(GetCurSel()));
}

const CUserMenuItem* CUserMenuListBox::GetItem(int line) const
{
    const auto position = static_cast<size_t>(GetItemData(line));
    return line != kNone && position < m_menu.GetItems().size() ? &m_menu.GetItems()[position] : nullptr;
}

void CUserMenuListBox::DrawItem(const DRAWITEMSTRUCT& item)
{
    const CDC dc(item.hDC);
    const ScopedSavedDC saved = dc.Save();
    PrepareItem(dc, item);
    if (const CUserMenuItem* entry = GetItem(item.itemID)) {
        const auto draw = [&](const CString& text, int left, int right) {
            dc.DrawText(text, CRect(left, item.rcItem.top, right, item.rcItem.bottom), kItemTextFormat);
        };
        const int titleLeft = item.rcItem.left + kTitleOffset;
        const int arrowLeft = item.rcItem.right - kArrowWidth;
        draw(entry->hotKey, item.rcItem.left + kTextIndent, titleLeft);
        draw(entry->title, titleLeft, arrowLeft);
        draw(CString(ArrowOf(*entry)), arrowLeft, item.rcItem.right);
    }
    if (item.itemState & ODS_FOCUS)
        dc.DrawFocusRect(item.rcItem);
}

int CUserMenuListBox::FindHotKey(UINT key) const
{
    for (int line = 0; key != 0 && line < GetCount(); ++line) {
        if (GetItem(line)->GetHotKey() == key)
            return line;
    }
    return kNone;
}

bool CUserMenuListBox::RunHotKey(UINT key)
{
    const int line = FindHotKey(key);
    if (line == kNone)
        return false;
    SetCurSel(line);
    GetParent().SendCommand(IDC_USER_MENU_RUN);
    return true;
}

void CUserMenuListBox::OnKeyDown(UINT key)
{
    // Enter never gets here: Run is the default button.
    if (key == VK_INSERT || key == VK_DELETE)
        GetParent().SendCommand(key == VK_INSERT ? IDC_USER_MENU_INSERT : IDC_USER_MENU_DELETE);
    else if (!IsFunctionKey(key) || !RunHotKey(key))
        Default();
}

void CUserMenuListBox::OnSysKeyDown(UINT key)
{
    // F10 is a system key even without Alt.
    if (key != VK_F10 || !RunHotKey(key))
        Default();
}

void CUserMenuListBox::OnChar(UINT character)
{
    // "{" has the code of F12.
    const UINT key = static_cast<BYTE>(ToUpper(static_cast<char>(character)));
    if (IsFunctionKey(key) || !RunHotKey(key))
        Default();
}

void CUserMenuListBox::OnHelp()
{
    if (FindHotKey(VK_F1) == kNone)
        Default();
}
