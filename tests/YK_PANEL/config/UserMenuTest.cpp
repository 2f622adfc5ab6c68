/*
 * Checks how user menu entries are read from text, changed, saved and run. The stored form is one
 * profile value per entry, named A, B and so on, and the fixture writes such values directly or
 * reads them back around the menu class. A save is judged by building a fresh CUserMenu, so that
 * the result comes from the store and not from the object that was saved. Dialogs and message
 * boxes are announced before the call that opens them, since that call does not return until they
 * are closed.
 */
#include "config/UserMenu.h"
#include "resources/ConfigIds.h"
#include "support/Input.h"
#include "support/PanelsTest.h"
#include "support/Screenshot.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

class UserMenu : public PanelsTest {
protected:
    static void Store(const char* section, const char* name, const char* value)
    {
        AfxGetApp()->WriteProfileString(section, name, value);
    }

    static CString Stored(const char* section, const char* name)
    {
        return AfxGetApp()->GetProfileString(section, name);
    }

    static Names Titles(const CUserMenu& menu)
    {
        Names titles;
        for (const CUserMenuItem& item : menu.GetItems())
            titles.push_back(item.title.Str());
        return titles;
    }

    // Takes the menu by value, so the caller's object keeps its old entries and the result has to
    // be read through a new CUserMenu. The question is announced first because Save asks it before
    // it returns.
    static void AddAndSave(CUserMenu menu, const Names& titles)
    {
        for (const std::string& title : titles)
            menu.Modify().push_back({.hotKey = "", .title = title, .command = "dir"});
        ExpectMessageBox("Save the changes", IDYES);
        EXPECT_EQ(menu.Save(), CUserMenu::SaveResult::Saved);
    }
};

TEST(UserMenuItem, ReadsStoredTextsWithAndWithoutAllTheirParts)
{
    // The first line is a digit with the hot key behind it, the second the title, and the rest is
    // the command, which may have line breaks of its own.
    const CString whole = "0F12\r\nBuild\r\nmake\r\nmake test";
    EXPECT_EQ(CUserMenuItem::Parse(whole).command, "make\r\nmake test");
    EXPECT_EQ(CUserMenuItem::Parse(whole).Format(), whole);
    // Parts that are missing are read as empty and written out again: the text without a command
    // gains a line break, and a lone 0 gains two.
    EXPECT_EQ(CUserMenuItem::Parse("1q\r\nTools").Format(), "1q\r\nTools\r\n");
    EXPECT_EQ(CUserMenuItem::Parse("0").Format(), "0\r\n\r\n");
}

TEST(UserMenuItem, TypedHotKeysStandForTheirKeys)
{
    // A character that would make no key is dropped: f34 stops at f3, F13 at F1, and F0 at the
    // plain letter F. A backspace takes one character back, so F1, backspace, 2 gives F2. Letters
    // yield the key of their capital, 0xE4 becoming 0xC4.
    const struct {
        std::string_view typed;
        const char* text;
        UINT key;
    } cases[] = {{"F12", "F12", VK_F12}, {"f34", "f3", VK_F3},   {"F13", "F1", VK_F1},
                 {"F0", "F", 'F'},       {"F1\b2", "F2", VK_F2}, {"aq1", "q", 'Q'},
                 {"\x11", "^Q", 0x11},   {"\xE4", "\xE4", 0xC4}, {"1 ^\b", "", 0}};
    for (const auto& [typed, text, key] : cases) {
        CUserMenuItem item;
        // Feeds each result into the next call, as typing does. The last argument is true just for
        // the control character, which is spelled ^Q.
        for (const char character : typed)
            item.hotKey = HotKeyAfterTyping(item.hotKey, character, character == '\x11');
        EXPECT_EQ(item.hotKey, text);
        EXPECT_EQ(item.GetHotKey(), key) << text;
    }
}

TEST_F(UserMenu, StopsAtAGapAndSavingRemovesWhatLiesBeyondIt)
{
    // B is missing, so reading ends after A. The new entry is saved as B and closes the gap; if C
    // stayed, the next reading would run on into the stale entry.
    Store("USERMENU", "A", "0\r\nfirst\r\ndir");
    Store("USERMENU", "C", "0\r\nstale\r\ndir");
    Store("USERMENU", "Z", "0\r\nstale\r\ndir");
    AddAndSave(CUserMenu(), {"second"});
    EXPECT_THAT(Titles(CUserMenu()), ElementsAre("first", "second"));
    EXPECT_THAT(AfxGetApp()->OpenProfileSection("USERMENU").GetValueNames(), UnorderedElementsAre("A", "B"));
}

TEST_F(UserMenu, KeepsMoreEntriesThanThereAreCapitalLetters)
{
    Names titles;
    // Seventy entries need value names beyond A to Z, and these must also be read back in the
    // order of the entries.
    for (int number = 0; number < 70; ++number)
        titles.push_back(std::to_string(number));
    AddAndSave(CUserMenu(), titles);
    EXPECT_EQ(Titles(CUserMenu()), titles);

    // Going from 70 entries to one must delete the 69 values left over.
    CUserMenu shortened;
    shortened.Modify().clear();
    AddAndSave(shortened, {"only"});
    EXPECT_THAT(AfxGetApp()->OpenProfileSection("USERMENU").GetValueNames(), ElementsAre("A"));
}

TEST_F(UserMenu, ASubMenuNamedLikeASectionOfTheProgramLeavesThatAlone)
{
    // The titles match a section exactly, as the parent of one, in other case, with backslashes
    // around it, and as a nested path.
    const struct {
        const char *title, *section, *name;
    } cases[] = {{"Settings", "Settings", "Own"},
                 {"Filters", "Filters\\1", "Name"},
                 {"editors", "Editors", "A"},
                 {"\\Editors\\", "Editors", "B"},
                 {"MRU\\Select", "MRU\\Select", "a"}};
    for (const auto& [title, section, name] : cases) {
        Store(section, name, "the program's");
        CUserMenu menu(title);
        // Keeps the first entry, which the check below finds to be "..", and drops whatever an
        // earlier case may have left behind it.
        menu.Modify().resize(1);
        AddAndSave(menu, {"one", "two"});
        EXPECT_EQ(Stored(section, name), "the program's") << title;
        EXPECT_THAT(Titles(CUserMenu(title)), ElementsAre("..", "one", "two")) << title;
    }
    // The sub menu does share the section here, beside the value Own. Its first stored entry is
    // "one", so ".." takes up no letter.
    EXPECT_EQ(Stored("Settings", "A"), "0\r\none\r\ndir");
}

TEST_F(UserMenu, TheDialogEditsRoundAnUnlistedEntryAndSavesOnlyOnYes)
{
    // A has no title and is not listed, so the rows of the list are not the indexes of the
    // entries. Deleting the first row must remove B and not A.
    Store("USERMENU", "A", "0\r\n\r\nuntitled");
    Store("USERMENU", "B", "0\r\nfirst\r\ndir");
    Store("USERMENU", "C", "1\r\nsecond\r\n");
    const auto edit = [](int closeWith) {
        ExpectDialog("User Menu", [=](Window dialog) {
            ExpectMessageBox("\"first\"", IDYES);
            PressKeys("Delete");
            ExpectDialog("Menu Entry", [](Window entry) {
                // What is left to edit is "second", whose text starts with 1 and which has no
                // command to enter.
                EXPECT_FALSE(entry.Item(IDC_MENU_ITEM_IS_COMMAND).IsEnabled());
                EXPECT_FALSE(entry.Item(IDC_MENU_ITEM_COMMAND).IsEnabled());
                entry.Item(IDC_MENU_ITEM_TITLE).SetText("");
                // An empty title is refused and the dialog stays open, so the same window can be
                // filled in and confirmed again.
                ExpectMessageBox("Enter the title");
                entry.Item(IDOK).Click();
                entry.Item(IDC_MENU_ITEM_TITLE).SetText("renamed");
                entry.Item(IDOK).Click();
            });
            dialog.Item(IDC_USER_MENU_EDIT).Click();
            ExpectDialog("Menu Entry", [](Window entry) { entry.Item(IDCANCEL).Click(); });
            dialog.Item(IDC_USER_MENU_INSERT).Click();
            EXPECT_THAT(dialog.Item(IDC_USER_MENU_LIST).Items(), ElementsAre(HasSubstr("renamed")));
            // Cancel closes without a question; OK leads to it.
            if (closeWith != IDCANCEL)
                ExpectMessageBox("Save the changes", closeWith);
            dialog.Item(closeWith == IDCANCEL ? IDCANCEL : IDOK).Click();
        });
        Run(ID_COMMANDS_USER_MENU);
    };

    // Neither Cancel nor No may touch the store, as the next call of edit relies on finding the
    // same three entries.
    edit(IDCANCEL);
    edit(IDNO);
    EXPECT_THAT(Titles(CUserMenu()), ElementsAre("", "first", "second"));
    edit(IDYES);
    EXPECT_THAT(Titles(CUserMenu()), ElementsAre("", "renamed"));
}

TEST_F(UserMenu, ABuiltInCommandRunsWithoutStayingOnTheCommandLine)
{
    Store("USERMENU", "A", "0F1\r\nMake\r\nmd made");
    ExpectDialog("User Menu", [](Window) { PressKeys("F1"); });
    Run(ID_COMMANDS_USER_MENU);
    EXPECT_TRUE(TestPathExists("made"));
    EXPECT_EQ(Main().GetCmdLine()->GetWindowText(), Main().GetCmdLine()->GetDosPath());
}

TEST_F(UserMenu, ThePanelsShowWhatACommandWroteOnceItHasEnded)
{
    // The command has two lines, and the second adds to the file of the first, so both must run,
    // in order.
    Store("USERMENU", "A", "0F1\r\nNotes\r\necho one> notes.txt\r\necho two>> notes.txt");
    ExpectDialog("User Menu", [](Window) { PressKeys("F1"); });
    Run(ID_COMMANDS_USER_MENU);
    // The command runs on its own, so the listing is waited for. The file is then read without a
    // further wait, which needs the panels to list it after the second line has run.
    for (const int column : {kLeftColumn, kRightColumn})
        EXPECT_SOON(std::ranges::count(Listed(column), "notes.txt") == 1);
    EXPECT_EQ(ReadTestFile("notes.txt"), "one\r\ntwo\r\n");
    Screenshot("panels-after-a-command", Main().GetSafeHwnd());
}

} // namespace
