/*
 * Checks that the menus and the accelerator tables of the panes agree. CollectItems flattens a
 * menu with its submenus into a list, and KeysIn maps key names to commands. KeyName spells a key
 * as the menu texts do after their tab, so that the text beside an item can be looked up directly.
 */
#include "framework/Menu.h"
#include "framework/StandardIds.h"
#include "resources/Commands.h"
#include "resources/MenuIds.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

struct Item {
    HMENU popup;
    CString text;
    UINT command; ///< 0 for an item that opens a submenu
};

// Items without text, such as separators, are left out. An item that opens a submenu is listed
// before the items inside it.
void CollectItems(HMENU menu, std::vector<Item>& items)
{
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        const HMENU submenu = GetSubMenu(menu, position);
        if (const CString text = GetMenuItemText(menu, position); !text.IsEmpty())
            items.push_back({menu, text, submenu ? 0 : GetMenuItemID(menu, position)});
        if (submenu)
            CollectItems(submenu, items);
    }
}

CString KeyName(const ACCEL& key)
{
    static const std::map<UINT, const char*> names = {
        {VK_TAB, "Tab"},   {VK_RETURN, "Enter"},   {VK_ESCAPE, "Esc"},     {VK_PRIOR, "PgUp"},
        {VK_UP, "Up"},     {VK_DOWN, "Down"},      {VK_LEFT, "Left"},      {VK_RIGHT, "Right"},
        {VK_ADD, "Num +"}, {VK_SUBTRACT, "Num -"}, {VK_MULTIPLY, "Num *"}, {VK_OEM_5, "\\"}};
    CString name = CString(key.fVirt & FCONTROL ? "Ctrl+" : "") + (key.fVirt & FSHIFT ? "Shift+" : "") +
                   (key.fVirt & FALT ? "Alt+" : "");
    if (names.contains(key.key))
        return name + names.at(key.key);
    // A code from VK_F1 up that is not in the table counts as a function key: VK_F1 + 9 gives
    // "F10". Other keys with high codes, like VK_OEM_5, therefore need a place in the table.
    return name + (key.key >= VK_F1 ? FormatText("F%d", key.key - VK_F1 + 1) : CString(static_cast<char>(key.key)));
}

/// The command of each key while a pane of these resources is active.
std::map<CString, UINT> KeysIn(UINT resourceId)
{
    std::map<CString, UINT> commands;
    // The pane's own table comes first, and emplace does not overwrite, so its keys win over those
    // of the main frame.
    for (const UINT id : {resourceId, UINT{IDR_MAINFRAME}}) {
        const HACCEL table = LoadAccelerators(GetModuleHandle(nullptr), MAKEINTRESOURCE(id));
        // Without a buffer, the call returns the number of keys, which sizes the vector for the
        // second call.
        std::vector<ACCEL> keys(CopyAcceleratorTable(table, nullptr, 0));
        CopyAcceleratorTable(table, keys.data(), static_cast<int>(keys.size()));
        for (const ACCEL& key : keys)
            commands.emplace(KeyName(key), key.cmd);
    }
    return commands;
}

class PaneMenu : public testing::TestWithParam<UINT> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(menu.LoadMenu(GetParam()));
        CollectItems(menu, items);
    }

    CMenu menu;
    std::vector<Item> items;
};

TEST_P(PaneMenu, EveryItemHasAPromptAndAMnemonicOfItsOwn)
{
    // The popup is part of the key, so a letter may be used again in another submenu, but not
    // twice in the same one.
    std::set<std::pair<HMENU, char>> mnemonics;
    for (const Item& item : items) {
        SCOPED_TRACE(item.text.Str());
        const int mark = item.text.Find('&');
        ASSERT_GE(mark, 0);
        EXPECT_TRUE(mnemonics.emplace(item.popup, ToUpper(item.text[mark + 1])).second);
        EXPECT_TRUE(item.command == 0 || !LoadText(item.command).IsEmpty());
    }
}

TEST_P(PaneMenu, TheKeyBesideAnItemGivesItsCommand)
{
    // These keys have a command of their own that leads to the item's; Del is the text control's.
    const std::map<UINT, UINT> commandOfKey = {{ID_COMMANDS_USER_MENU, ID_COMMANDS_USER_MENU_KEY},
                                               {ID_COMMANDS_HISTORY, ID_CMDLINE_HISTORY},
                                               {ID_EDIT_CLEAR, 0}};
    // Not const, because looking up a missing key with [] adds it with command 0. That is what Del
    // is expected to give, and it fails for items with a real command.
    auto keys = KeysIn(GetParam());
    for (const Item& item : items) {
        if (const int tab = item.text.Find('\t'); tab != CString::kNotFound) {
            const UINT expected = commandOfKey.contains(item.command) ? commandOfKey.at(item.command) : item.command;
            EXPECT_EQ(keys[item.text.Mid(tab + 1)], expected) << item.text.Str();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, PaneMenu, testing::Values(IDR_PANEL, IDR_EDITOR, IDR_QUICK_VIEW));

TEST(Keys, EveryLabelledFunctionKeyHasACommandInAPanel)
{
    const auto keys = KeysIn(IDR_PANEL);
    for (const char* layer : {"", "Ctrl+", "Shift+", "Alt+"}) {
        for (int number = 1; number <= 10; ++number)
            EXPECT_TRUE(keys.contains(FormatText("%sF%d", layer, number))) << layer << number;
    }
}

TEST(Keys, TheEditorKeepsItsEditingKeys)
{
    // These keys must be in neither the editor's table nor the main frame's, since KeysIn merges
    // the two.
    const auto keys = KeysIn(IDR_EDITOR);
    for (const char* key :
         {"Tab", "Enter", "Num +", "Num -", "Num *", "Ctrl+Left", "Ctrl+Right", "Ctrl+Up", "Ctrl+PgUp"})
        EXPECT_FALSE(keys.contains(key)) << key;
}

} // namespace
