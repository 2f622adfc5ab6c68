/*
 * Changes settings of yk.exe through its dialogs, then quits and restarts it to see what was kept.
 * The fixture holds the running program, its main window and the list of the focused panel; Start
 * fills all three and Restart replaces them, so handles taken before a restart are stale after it.
 * A step usually sends keys and then waits for a certain control to have the focus, because the
 * next keys go wherever the focus is. Results are read back from pixels, list metrics, control
 * texts, files written by started programs and the registry.
 */
#include "framework/Geometry.h"
#include "framework/RegKey.h"
#include "framework/StandardIds.h"
#include "resources/Commands.h"
#include "resources/ConfigIds.h"
#include "resources/PanelIds.h"
#include "support/Dialogs.h"
#include "support/Files.h"
#include "support/Input.h"
#include "support/Program.h"
#include "support/Screenshot.h"
#include "support/Wait.h"

#include <dlgs.h>
#include <gtest/gtest.h>
#include <optional>

namespace {

/// Sets the real program up by keys and mouse.
class Config : public testing::Test {
protected:
    /// The panel's background and line height, and whether the toolbar and the function-key bar show.
    using Look = std::tuple<COLORREF, LRESULT, bool, bool>;

    // Serves the first start and a restart alike, since emplace destroys an earlier Program before
    // it makes the next. The list is taken from the focus, so it may only be read once the focus
    // has arrived there.
    void Start()
    {
        m_yk.emplace("yk.exe");
        m_main = m_yk->MainWindow();
        ASSERT_SOON(FocusedWindow().Id() == IDC_PANEL_LIST);
        m_list = FocusedWindow();
    }

    // The answer to the message box is arranged before Quit, which yields the exit code and so
    // needs the box answered on the way.
    void Restart()
    {
        ExpectMessageBox("", IDYES);
        EXPECT_EQ(m_yk->Quit(), 0u);
        Start();
    }

    static void PressAndWaitForFocus(std::string_view keys, int control)
    {
        PressKeys(keys);
        ASSERT_SOON(FocusedWindow().Id() == control) << keys;
    }

    // The colour is sampled 5 pixels from the left at half the list's height, which is bare
    // background while a few names fill only the top. As a tuple, all four values are compared in
    // one go.
    Look CurrentLook() const
    {
        return {ColorAt(m_list, {5, CRect(m_list.Rect()).Height() / 2}), m_list.Send(LB_GETITEMHEIGHT),
                IsWindowVisible(GetDlgItem(m_main, AFX_IDW_TOOLBAR)) != FALSE,
                IsWindowVisible(GetDlgItem(m_main, ID_VIEW_BUTTON_BAR)) != FALSE};
    }

    // The way the sheet is closed also decides how the colour is picked: by keys for IDOK, by a
    // mouse click otherwise. Two calls, one with each button, thus cover both ways.
    void ChangeSomethingOnEachPage(int closeWith) const
    {
        m_main.Command(ID_COMMANDS_CONFIGURATION);
        const Window sheet = WaitForWindow("Configuration");
        ASSERT_SOON(FocusedWindow().Id() == IDC_ASK_BEFORE_COPY);
        PressAndWaitForFocus("Ctrl+Tab", IDC_SHOW_TOOLBAR);
        PressAndWaitForFocus("Alt+T Alt+F", IDC_SHOW_BUTTON_BAR);

        PressAndWaitForFocus("Ctrl+Tab", IDC_COLOR_ITEM);
        sheet.Item(IDC_COLOR_ITEM).Select("Background");
        PressAndWaitForFocus("Tab Space", IDC_OTHER_COLORS);
        // Esc must close the popup alone and leave the sheet open, with the focus back on the cell
        // that opened it. Space then opens it a second time.
        PressAndWaitForFocus("Esc", IDC_COLOR_CELL);
        PressAndWaitForFocus("Space", IDC_OTHER_COLORS);
        const Window popup = GetParent(FocusedWindow());
        ASSERT_SOON(popup.IsVisible());
        // Four cells make a row, so a quarter of the width is the side of one.
        const int cell = CRect(popup.Rect()).Width() / 4;
        if (closeWith == IDOK) {
            // The keys walk the cells, and past the last row to the button. A framed cell holds the focus, so the
            // button shows no dotted frame of its own then.
            const Window other = popup.Item(IDC_OTHER_COLORS);
            // Looks along a strip one pixel high, 3 pixels below the button's top edge. One dark
            // pixel is enough, because a dotted frame leaves gaps and a single sample could fall
            // into one.
            const auto showsFocusFrame = [&] {
                const std::vector<COLORREF> row = ColorsIn(other, {4, 3, CRect(other.Rect()).Width() - 4, 4});
                return std::ranges::any_of(row, [](COLORREF color) { return GetGValue(color) < 0x40; });
            };
            PressAndWaitForFocus("Up Down", IDC_OTHER_COLORS);
            EXPECT_TRUE(showsFocusFrame());
            // Down on the button goes round to the first row of cells, where the popup itself has
            // the focus. The second Down below reaches the first cell of the second row, the one
            // that the mouse branch clicks.
            PressKeys("Down");
            EXPECT_SOON(FocusedWindow() == popup);
            // Black around white: the frame shows on the black cell as on the grey around it.
            EXPECT_SOON_EQ(ColorAt(popup, {cell / 2, 1}), RGB(0, 0, 0));
            EXPECT_EQ(ColorAt(popup, {cell / 2, 3}), RGB(255, 255, 255));
            EXPECT_FALSE(showsFocusFrame());
            PressKeys("Down");
            Screenshot("ColorPopupByKeys", popup);
            PressKeys("Enter");
        } else {
            // The middle of the first cell in the second row: with a popup 100 pixels wide, cell
            // is 25 and the click lands at 12, 37.
            ClickAt(popup, {cell / 2, cell + cell / 2});
        }
        ASSERT_SOON(!popup.Exists());

        sheet.Item(IDC_CHOOSE_PANEL_FONT).Click();
        const Window font = WaitForWindow("Font");
        // In the common font dialog, cmb3 is the box for the size. The larger size is what makes
        // the list's lines higher later on.
        font.Item(cmb3).Select("16");
        font.Item(IDOK).Click();
        EXPECT_SOON_EQ(sheet.Item(IDC_PANEL_FONT_NAME).Text(), "Courier New, 16 point");

        PressAndWaitForFocus("Ctrl+Tab", IDC_SEARCH_WITH_CTRL_ALT);
        PressAndWaitForFocus("Alt+L", IDC_SEARCH_BY_TYPING);
        // Callers go on with keys for the panel, so it is not enough that the sheet has gone: the
        // list must have the focus again.
        sheet.Item(closeWith).Click();
        ASSERT_SOON(!sheet.Exists() && m_list.HasFocus());
    }

    /// The text that a started program writes, once it is there.
    static std::string Output(const char* name) { return TestPathExists(name) ? ReadTestFile(name) : ""; }

    std::optional<Program> m_yk;
    Window m_main;
    Window m_list;
};

TEST_F(Config, ChangesTakeEffectOnOkAloneAndOutlastTheProgram)
{
    WriteTestFile("name.txt");
    Start();
    const Look before = CurrentLook();
    // Cancel comes first, while the look is still the one to compare with.
    ChangeSomethingOnEachPage(IDCANCEL);
    EXPECT_SOON_EQ(CurrentLook(), before);
    Restart();
    EXPECT_SOON_EQ(CurrentLook(), before);

    ChangeSomethingOnEachPage(IDOK);
    // The new height depends on the font, so it is not written down as a number. Once it exceeds
    // the old one it is recorded, and the comparison after the restart shows whether it was kept.
    ASSERT_SOON(m_list.Send(LB_GETITEMHEIGHT) > std::get<1>(before));
    const Look changed{RGB(128, 0, 0), m_list.Send(LB_GETITEMHEIGHT), true, false};
    EXPECT_SOON_EQ(CurrentLook(), changed);
    // The search setting is not part of Look. It shows in that a plain letter opens the quick
    // search.
    PressAndWaitForFocus("N", IDC_QUICK_SEARCH_TEXT);
    PressAndWaitForFocus("Esc", IDC_PANEL_LIST);
    Restart();
    EXPECT_SOON_EQ(CurrentLook(), changed);
    PressAndWaitForFocus("N", IDC_QUICK_SEARCH_TEXT);
}

TEST_F(Config, BuildsAUserMenuWithASubMenuAndRunsItByHotKeys)
{
    Start();
    PressAndWaitForFocus("F2", IDC_USER_MENU_LIST);
    PressAndWaitForFocus("Insert", IDC_MENU_ITEM_TITLE);
    TypeText("Tools");
    PressAndWaitForFocus("Tab Ctrl+T Alt+S Enter", IDC_USER_MENU_LIST);
    // Opening the submenu leaves the changed menu, which brings up the question, so the answer has
    // to be ready before Ctrl+T.
    ExpectMessageBox("Save the changes", IDYES);
    PressKeys("Ctrl+T");

    const Window tools = WaitForWindow("User Menu - Tools");
    ASSERT_SOON(tools.Item(IDC_USER_MENU_LIST).HasFocus());
    PressAndWaitForFocus("Insert", IDC_MENU_ITEM_TITLE);
    TypeText("Write");
    // This hot key is spelled out with the three keys F, 1 and 0, while Ctrl+T above was pressed
    // as itself.
    PressAndWaitForFocus("Tab F 1 0 Alt+L", IDC_MENU_ITEM_COMMAND);
    // The first line creates the file and the second appends to it, so the expected text proves
    // that both ran, and in this order. A blank before the > would end up in the file.
    FocusedWindow().SetText("echo one> out.txt\r\necho two>> out.txt");
    PressAndWaitForFocus("Tab Enter", IDC_USER_MENU_LIST);
    ExpectMessageBox("Save the changes", IDYES);
    // Enter on the first entry leads back to the menu above instead of running anything.
    PressKeys("Home Enter");
    ASSERT_SOON(!tools.Exists() && FocusedWindow().Id() == IDC_USER_MENU_LIST);
    PressAndWaitForFocus("Esc", IDC_PANEL_LIST);

    Restart();
    PressAndWaitForFocus("F2", IDC_USER_MENU_LIST);
    PressKeys("Ctrl+T");
    ASSERT_SOON(WaitForWindow("User Menu - Tools").Item(IDC_USER_MENU_LIST).HasFocus());
    PressKeys("F10");
    EXPECT_SOON_EQ(Output("out.txt"), "one\r\ntwo\r\n");
}

TEST_F(Config, OpensFilesWithAProgramInAFolderWithBlanks)
{
    // The batch file writes its first argument, quotes included, into its own folder, whatever the
    // current folder is. %~dp0 ends in a backslash, so the name follows directly.
    const std::string program = WriteTestFile("My Tools\\note it.bat", "@echo %1> \"%~dp0opened.txt\"\r\n");
    const std::string first = WriteTestFile("a file.one");
    // Only the last extension counts: this is a .two file, so the association for "one" does not
    // apply and the program has to ask.
    const std::string second = WriteTestFile("b.one.two");
    Start();

    m_main.Command(ID_COMMANDS_FILE_TYPES);
    const Window types = WaitForWindow("File Types");
    types.Item(IDC_ASSOCIATION_NEW).Click();
    const Window association = WaitForWindow("Association");
    association.Item(IDC_ASSOCIATION_EXTENSION).SetText("one");
    association.Item(IDC_ASSOCIATION_COMMAND).SetText(program);
    association.Item(IDOK).Click();
    EXPECT_SOON_EQ(types.Item(IDC_ASSOCIATION_PROGRAM).Text(), "note it");
    PressAndWaitForFocus("Enter", IDC_PANEL_LIST);

    // End lands on b.one.two and Up on "a file.one".
    PressKeys("End Up Enter");
    EXPECT_SOON_EQ(Output("My Tools\\opened.txt"), '"' + first + "\"\r\n");

    // The program's console has taken the focus, and without a window manager nobody gives it back.
    m_list.Select("b.one.two");
    // Posted, not sent: the test has to go on and find the dialog while the key is still being
    // handled.
    PostMessage(m_list, WM_KEYDOWN, VK_RETURN, 0);
    const Window openWith = WaitForWindow("Open With");
    openWith.Item(IDC_ASSOCIATION_LIST).Select("note it");
    openWith.Item(IDC_OPEN_WITH_REMEMBER).SetChecked();
    openWith.Item(IDOK).Click();
    // The file still holds the first name until the batch file overwrites it, so this waits for
    // the change and not just for the file.
    EXPECT_SOON_EQ(Output("My Tools\\opened.txt"), '"' + second + "\"\r\n");
    // Remembering the choice ties .two to the class that was made for .one.
    EXPECT_EQ(CRegKey::Open(HKEY_CLASSES_ROOT, ".two").ReadString(nullptr), "one_auto_file");

    // A new profile leaves the classes as they are.
    for (const char* key : {".one", ".two", "one_auto_file"})
        CRegKey::DeleteTree(HKEY_CLASSES_ROOT, key);
}

} // namespace
