#include "config/UserMenu.h"

#include "framework/WinApp.h"
#include "resources/ConfigIds.h"
#include "util/ProfileEntryName.h"

#include <algorithm>

namespace {

constexpr const char* kRootSection = "USERMENU";
/// In and below these, the program keeps values of its own under the names that a menu's entries have.
constexpr const char* kListSections[] = {"Editors", "MRU"};
constexpr int kSingleCharacterNames = 'a' - 'A';

constexpr std::string_view kLineBreak = "\r\n";
constexpr char kControlSign = '^';
constexpr char kControlOffset = 'A' - 1;
constexpr int kFunctionKeyCount = 12;
constexpr BYTE kFirstAccentedLetter = 0xC0;
constexpr BYTE kLastAccentedLetter = 0xFE;

/// Takes the first line off a text.
CString TakeLine(CString& text)
{
    const int end = text.Find(kLineBreak);
    if (end == CString::kNotFound)
        return std::exchange(text, {});
    return std::exchange(text, text.Mid(end + kLineBreak.size())).Left(end);
}

std::optional<UINT> FunctionKeyOf(const CString& text)
{
    for (int number = 1; number <= kFunctionKeyCount; ++number) {
        if (EqualsNoCase(text, FormatText("F%d", number)))
            return VK_F1 + number - 1;
    }
    return std::nullopt;
}

bool IsHotKeyLetter(BYTE code)
{
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') ||
           (code >= kFirstAccentedLetter && code <= kLastAccentedLetter);
}

} // namespace

CUserMenuItem CUserMenuItem::Parse(const CString& value)
{
    CString rest = value.Mid(1);
    CUserMenuItem item;
    item.type = value[0] == '1' ? Type::SubMenu : Type::Command;
    item.hotKey = TakeLine(rest);
    item.title = TakeLine(rest);
    item.command = rest;
    return item;
}

CString CUserMenuItem::Format() const
{
    return FormatText("%d%s\r\n%s\r\n%s", type, hotKey, title, command);
}

UINT CUserMenuItem::GetHotKey() const
{
    const CString key = ToUpper(hotKey);
    if (key[0] == kControlSign && key.GetLength() > 1)
        return static_cast<BYTE>(key[1] - kControlOffset);
    return FunctionKeyOf(key).value_or(static_cast<BYTE>(key[0]));
}

CString HotKeyAfterTyping(const CString& text, char character, bool withControl)
{
    if (withControl && character >= 'A' - kControlOffset && character <= 'Z' - kControlOffset)
        return CString(kControlSign) + static_cast<char>(character + kControlOffset);
    if (character == '\b')
        return text.Left(text.GetLength() - 1);
    if (IsHotKeyLetter(character))
        return CString(character);
    return FunctionKeyOf(text + character) ? text + character : text;
}

CUserMenu::CUserMenu(const std::optional<CString>& title) : m_title(title)
{
    Load();
}

/// A sub-menu's section is named by its title, unless that would make it share values with one of the program's lists.
CString CUserMenu::GetSection() const
{
    if (!m_title)
        return kRootSection;
    const CString path = CString(*m_title).TrimLeft("\\") + '\\';
    const bool taken = std::ranges::any_of(
        kListSections, [&](const CString& section) { return StartsWithNoCase(path, section + '\\'); });
    return taken ? FormatText("%s\\%s", kRootSection, *m_title) : *m_title;
}

void CUserMenu::Load()
{
    if (m_title)
        m_items.push_back({.hotKey = " ", .title = "..", .command = ""});
    const CRegKey section = AfxGetApp()->OpenProfileSection(GetSection());
    for (int index = 0;; ++index) {
        const CString value = section.ReadString(ProfileEntryName(index)).value_or("");
        if (value.IsEmpty())
            break;
        m_items.push_back(CUserMenuItem::Parse(value));
    }
}

std::vector<CUserMenuItem>& CUserMenu::Modify()
{
    m_modified = true;
    return m_items;
}

CUserMenu::SaveResult CUserMenu::Save()
{
    if (!m_modified)
        return SaveResult::Saved;
    if (AfxMessageBox(IDS_USER_MENU_SAVE, MB_YESNO) != IDYES)
        return SaveResult::Declined;
    if (!Write()) {
        AfxMessageBox(IDS_USER_MENU_NOT_SAVED);
        return SaveResult::Failed;
    }
    m_modified = false;
    return SaveResult::Saved;
}

bool CUserMenu::Write() const
{
    const CRegKey section = AfxGetApp()->CreateProfileSection(GetSection());
    int index = 0;
    for (const CUserMenuItem& item : m_items) {
        if (!item.IsWayBack() && !section.WriteString(ProfileEntryName(index++), item.Format()))
            return false;
    }

    // The section may hold settings too, so stale entries go one by one, those beyond a gap included.
    const int end = kSingleCharacterNames + static_cast<int>(section.GetValueNames().size());
    for (; index < end; ++index) {
        if (!section.DeleteValue(ProfileEntryName(index)))
            return false;
    }
    return true;
}
