/*
 * Exercises the bars round the panes in a running main window: their toggle commands, the function
 * keys, the tab strips, the drive combo and the drive popup. Input goes in as commands, clicks and
 * keys, and the results are read back from windows, settings and the commands that the test panels
 * record. Menus run their own message loop, so the fixture uses timers to act while one is open.
 * The placing of tabs is tested without a window.
 */
#include "support/TestPanes.h"

#include "frame/TabLayout.h"
#include "resources/FrameIds.h"
#include "resources/HostIds.h"
#include "support/Screenshot.h"

using testing::ElementsAre;
using testing::IsEmpty;

class Bars : public TestPanes {
protected:
    // Runs inside the menu's loop. The timer would fire again, so it is removed first. Down
    // selects the first item to begin with, so three presses reach the third.
    static void CALLBACK ChooseThirdMenuItem(HWND, UINT, UINT_PTR timer, DWORD)
    {
        KillTimer(nullptr, timer);
        for (const int key : {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN})
            Main().PostMessage(WM_KEYDOWN, key);
    }

    /// The kind that the strip's menu checks.
    static UINT CheckedInMenu(const Window& strip)
    {
        // The timer has to be set before the click, because the click returns only after the menu
        // has closed. By then the callback has stored the checked item.
        SetTimer(nullptr, 0, USER_TIMER_MINIMUM, ReadCheckedItem);
        strip.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, 8));
        return s_checked;
    }

    static void CALLBACK ReadCheckedItem(HWND, UINT, UINT_PTR timer, DWORD)
    {
        KillTimer(nullptr, timer);
        // Zero stays if no item is checked, and it also clears the answer of an earlier call.
        s_checked = 0;
        // "#32768" is the window class of menus in Windows; the open menu is found by it and asked
        // for its handle.
        const auto menu = reinterpret_cast<HMENU>(SendMessage(FindWindow("#32768", nullptr), MN_GETHMENU, 0, 0));
        for (int item = 0; item < GetMenuItemCount(menu); ++item) {
            if (GetMenuState(menu, item, MF_BYPOSITION) & MF_CHECKED)
                s_checked = GetMenuItemID(menu, item);
        }
        // Escape closes the menu without a choice, which lets the waiting click return.
        Main().PostMessage(WM_KEYDOWN, VK_ESCAPE);
    }

    // Static because a timer callback gets no pointer to the test.
    static inline UINT s_checked = 0;

    // The popup takes the focus when it opens, so the focused window afterwards is its list.
    static Window OpenDrivePopup(int column)
    {
        ClickAt(::GetDlgItem(Frame(column), ID_VIEW_TITLE_BAR), {8, 8});
        return FocusedWindow();
    }
};

TEST_F(Bars, EachCommandTogglesItsBarItsCheckMarkAndItsSetting)
{
    ScreenSettings& screen = AfxGetRegistry()->screen;
    const struct {
        UINT command;
        Window bar;
        // A reference, so that each check reads the setting as it is after the command.
        const bool& setting;
    } cases[] = {
        {ID_VIEW_TITLE_BAR, ::GetDlgItem(Frame(kLeftColumn), ID_VIEW_TITLE_BAR), screen.titleBar},
        {ID_VIEW_PANE_STATUS_BAR, Panel(kLeftColumn).GetStatusBar()->GetSafeHwnd(), screen.panelStatusBar},
        {ID_VIEW_TAB_BAR, Bar(ID_VIEW_TAB_BAR), screen.tabBar},
        {ID_VIEW_MAIN_STATUS_BAR, Bar(AFX_IDW_STATUS_BAR), screen.statusBar},
        {ID_VIEW_DOS_BAR, Bar(ID_VIEW_DOS_BAR), screen.dosBar},
        {ID_VIEW_TOOLBAR, Bar(AFX_IDW_TOOLBAR), screen.toolBar},
        {ID_VIEW_BUTTON_BAR, Bar(ID_VIEW_BUTTON_BAR), screen.buttonBar},
    };
    for (const auto& [command, bar, setting] : cases) {
        SCOPED_TRACE(command);
        const bool shown = bar.IsVisible();
        const int height = Panel(kLeftColumn).GetClientRect().Height();
        EXPECT_EQ(setting, shown);
        Run(command);
        EXPECT_EQ(bar.IsVisible(), !shown);
        EXPECT_EQ(setting, !shown);
        EXPECT_EQ(Main().GetCommandState(command).Checked(), !shown);
        // A bar takes its height from the panels: hiding it makes the panel taller, showing it
        // does not.
        EXPECT_EQ(Panel(kLeftColumn).GetClientRect().Height() > height, shown);
        // Only a bar that was visible at first is toggled back, so at the end of the loop all bars
        // are on for the screenshot.
        if (shown)
            Run(command);
    }

    const auto clock = [] { return Main().GetStatusBar()->GetPaneText(CYKMainStatusBar::kClockPane); };
    EXPECT_SOON(!clock().IsEmpty());
    Screenshot("all-bars", Main().GetSafeHwnd());
    screen.viewClock = false;
    EXPECT_SOON(clock().IsEmpty());
}

TEST_F(Bars, TheFunctionKeysFollowTheHeldKeysAndPressTheirKey)
{
    // The texts of a layer are numbered from F1, so an offset of 4 gives F5.
    const Window f5 = Bar(ID_VIEW_BUTTON_BAR).Item(LoadText(IDS_KEYS_PLAIN + 4).Str());
    // Not real keys: letting go of Alt would open the menu.
    const auto labelWhileHolding = [&](const std::vector<int>& keys) {
        BYTE state[256] = {};
        // The high bit of a key's state marks it as held down.
        for (const int key : keys)
            state[key] = 0x80;
        SetKeyboardState(state);
        return f5.Text();
    };
    // Shift wins over Alt and Ctrl over Shift. The empty set comes last, so no key is left down
    // for the clicks that follow.
    const std::pair<std::vector<int>, UINT> layers[] = {{{VK_MENU}, IDS_KEYS_ALT},
                                                        {{VK_MENU, VK_SHIFT}, IDS_KEYS_SHIFT},
                                                        {{VK_SHIFT, VK_CONTROL}, IDS_KEYS_CTRL},
                                                        {{}, IDS_KEYS_PLAIN}};
    for (const auto& [keys, first] : layers) {
        EXPECT_SOON_EQ(labelWhileHolding(keys), LoadText(first + 4).Str());
    }

    ClickAt(f5, {5, 5});
    {
        const HeldKeys held("Shift");
        ClickAt(f5, {25, 5});
    }
    // The same button sends the plain copy command first and the copy by name while Shift is held.
    EXPECT_THAT(Panel(kRightColumn).commands, ElementsAre(ID_FILES_COPY, ID_FILES_COPY_BY_NAME));
    EXPECT_TRUE(Panel(kRightColumn).HasFocus());
}

TEST_F(Bars, ANarrowFunctionKeyBarDropsTheLastKeys)
{
    const Window bar = Bar(ID_VIEW_BUTTON_BAR);
    Main().MoveWindow(CRect(0, 0, 640, 480));
    EXPECT_EQ(bar.Descendants().size(), 10u);
    Main().MoveWindow(CRect(0, 0, 300, 500));
    const std::vector<Window> buttons = bar.Descendants();
    ASSERT_THAT(buttons.size(), testing::AllOf(testing::Gt(1u), testing::Lt(10u)));
    EXPECT_EQ(buttons.front().Text(), LoadText(IDS_KEYS_PLAIN).Str());
    // The buttons that remain share the whole width, so the last one ends flush with the bar.
    EXPECT_EQ(buttons.back().Rect().right, bar.Rect().right);
}

TEST_F(Bars, ATabOpensItsKindInItsOwnColumn)
{
    Run(ID_VIEW_TAB_BAR);
    const CMenu& tabs = m_app.GetTabMenu();
    Run(ID_LEFT_TREE);
    // Makes the right column active, to show that a click on the left strip changes the left
    // column all the same.
    Run(ID_WINDOW_OTHER_PANE);
    const Window strip = Bar(ID_VIEW_TAB_BAR).Descendants().front();
    const CPoint firstTab(28, 8);

    // The button is released above the strip, so the press on the tab must not open its kind.
    DragMouse(strip, firstTab, strip, {28, -40});
    EXPECT_EQ(Cell(kLeftColumn).GetIDKind(), ID_PANEL_TREE);
    ClickAt(strip, firstTab);
    EXPECT_THAT(Shown(), ElementsAre(tabs.GetMenuItemID(0), ID_PANEL_BRIEFPANEL));

    // The first tab is open already, and stepping back from it does not wrap round to the last.
    Run(ID_WINDOW_PREVIOUS_TAB);
    EXPECT_EQ(Cell(kLeftColumn).GetIDKind(), tabs.GetMenuItemID(0));
    Run(ID_WINDOW_NEXT_TAB);
    EXPECT_EQ(Cell(kLeftColumn).GetIDKind(), tabs.GetMenuItemID(1));

    // The timer fires inside the loop of the strip's menu.
    Run(ID_WINDOW_OTHER_PANE);
    SetTimer(nullptr, 0, USER_TIMER_MINIMUM, ChooseThirdMenuItem);
    strip.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, 8));
    EXPECT_EQ(Cell(kLeftColumn).GetIDKind(), tabs.GetMenuItemID(2));
}

TEST_F(Bars, TheMarkStaysOnTheKindThatThePaneReallyIs)
{
    Run(ID_VIEW_TAB_BAR);
    PutCursorOn(kRightColumn, "a.txt");
    Run(ID_PANEL_EDIT);
    const Window strip = Bar(ID_VIEW_TAB_BAR).Descendants().back();
    EXPECT_EQ(CheckedInMenu(strip), ID_PANEL_EDIT);

    // The editor has no file under a cursor to view.
    Run(ID_WINDOW_PREVIOUS_TAB);
    EXPECT_EQ(Cell(kRightColumn).GetIDKind(), ID_PANEL_EDIT);
    Screenshot("tab-strip-after-refused-kind", Bar(ID_VIEW_TAB_BAR));
    // The mark must come from the pane and not from the tab that was asked for, or it would now
    // stand on the refused kind.
    EXPECT_EQ(CheckedInMenu(strip), ID_PANEL_EDIT);
}

TEST_F(Bars, AKindWithoutATabLeavesNoTabMarked)
{
    Run(ID_VIEW_TAB_BAR);
    const CMenu& tabs = m_app.GetTabMenu();
    PutCursorOn(kRightColumn, "a.txt");
    // The right column is active, so the information appears in the left one.
    Run(ID_WINDOW_TOGGLE_DIRINFO);
    ASSERT_THAT(Shown(), ElementsAre(ID_PANEL_DIRINFO, ID_PANEL_BRIEFPANEL));
    const Window strip = Bar(ID_VIEW_TAB_BAR).Descendants().front();
    EXPECT_EQ(CheckedInMenu(strip), 0u);

    // Opening the menu has made the column active; from no mark the next tab is the first.
    Run(ID_WINDOW_NEXT_TAB);
    EXPECT_EQ(Cell(kLeftColumn).GetIDKind(), tabs.GetMenuItemID(0));
    EXPECT_EQ(CheckedInMenu(strip), tabs.GetMenuItemID(0));
}

TEST(TabLayout, NarrowsTheOtherTabsFirstAndShowsNoneWhenThatIsNotEnough)
{
    const auto widths = [](int stripWidth) {
        std::vector<int> result;
        for (const CRect& tab : TabLayout(11).PlaceTabs(std::array{20, 46, 30}, 1, stripWidth))
            result.push_back(tab.Width());
        return result;
    };
    // All three widths leave 27 pixels over. At 207 each tab gets 60. At 187 the selected tab
    // keeps its 60 and the others give way. At 65 they are down to 6 and the selected one has
    // shrunk to 26; one pixel less and no tab is placed.
    EXPECT_THAT(widths(207), ElementsAre(60, 60, 60));
    EXPECT_THAT(widths(187), ElementsAre(49, 60, 50));
    EXPECT_THAT(widths(65), ElementsAre(6, 26, 6));
    EXPECT_THAT(widths(64), IsEmpty());

    // An index of -1 means that no tab is selected. The slant behind the last tab must still fit
    // into the strip.
    const std::vector<CRect> unselected = TabLayout(11).PlaceTabs(std::array{20, 46, 30}, -1, 187);
    ASSERT_EQ(unselected.size(), 3u);
    EXPECT_LE(unselected.back().right + TabLayout(11).slant, 187);
    EXPECT_THAT(TabLayout(11).PlaceTabs(std::array{20, 46, 30}, -1, 40), IsEmpty());
}

TEST_F(Bars, TheDriveComboLeadsToTheDirectoriesAboveTheCurrentOne)
{
    Run(ID_VIEW_TOOLBAR);
    const Window combo = Bar(AFX_IDW_TOOLBAR).Item(IDC_DRIVE_COMBO);
    Main().SetDosPath("C:\\other");
    Main().SetDosPath("C:\\windows\\system32");
    // A share has no drive letter, so the combo stays on the last directory that had one.
    Main().SetDosPath("\\\\server\\share");
    const std::vector<std::string> items = combo.Items();
    // Without this check the range below could start before the first item.
    ASSERT_GE(combo.Selection(), 2);
    const auto current = items.begin() + combo.Selection();
    EXPECT_THAT(std::vector(current - 2, current + 1), ElementsAre("C:\\", "C:\\windows", "C:\\windows\\system32"));

    // Choosing the directory that is already current must not send the panel anywhere, so only the
    // next choice is recorded.
    combo.Select("C:\\windows\\system32");
    combo.Select("C:\\windows");
    EXPECT_THAT(Panel(kRightColumn).visited, ElementsAre("C:\\windows"));
    EXPECT_TRUE(Panel(kRightColumn).HasFocus());
}

TEST_F(Bars, TheDrivePopupSendsItsPaneToADrivesCurrentDirectory)
{
    Window list = OpenDrivePopup(kLeftColumn);
    ASSERT_EQ(list.Id(), IDC_DRIVE_POPUP_LIST);
    Screenshot("drive-popup");
    PressKeys("Esc");
    EXPECT_FALSE(list.Exists());

    list = OpenDrivePopup(kLeftColumn);
    ClickAt(Panel(kRightColumn).GetSafeHwnd(), {100, 100});
    EXPECT_SOON(!list.Exists());
    EXPECT_THAT(Panel(kLeftColumn).visited, IsEmpty());

    OpenDrivePopup(kLeftColumn);
    // The popup opens with the drive of its pane selected, so Enter leads back to the test folder.
    PressKeys("Enter");
    list = OpenDrivePopup(kLeftColumn);
    const int itemHeight = static_cast<int>(list.Send(LB_GETITEMHEIGHT));
    // Aims 2 pixels into the selected row: with rows 16 high and row 3 selected, y is 50.
    ClickAt(list, {20, list.Selection() * itemHeight + 2});
    EXPECT_FALSE(list.Exists());
    EXPECT_THAT(Panel(kLeftColumn).visited, ElementsAre(TestFolder(), TestFolder()));
    EXPECT_THAT(Panel(kRightColumn).visited, IsEmpty());
}
