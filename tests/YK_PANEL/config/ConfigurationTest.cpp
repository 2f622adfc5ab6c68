/*
 * Tests the Configuration property sheet by operating its controls as a user would. Each test
 * prepares settings, opens the sheet on one page through Configure, which finishes with OK, and
 * then compares the live settings, a freshly loaded copy or the system's own values. The screen
 * saver tests go through SystemParametersInfo and system.ini, while the colour and font tests also
 * look at the sample, the nested dialogs and the panels themselves.
 */
#include "framework/PropertySheet.h"
#include "resources/ConfigIds.h"
#include "support/PanelsTest.h"

#include <dlgs.h>

namespace {

// The values are passed to SetActivePage as page indexes, so their order must match that of the
// sheet's pages.
enum Page { kGeneral, kScreen, kColor };

class Configuration : public PanelsTest {
protected:
    // Runs the given steps on the chosen page and then presses OK. What follows a call therefore
    // sees the settings after they were accepted.
    static void Configure(Page page, const std::function<void(Window sheet)>& user)
    {
        ExpectDialog("Configuration", [&](Window sheet) {
            CWnd::FromHandle<CPropertySheet>(sheet)->SetActivePage(page);
            user(sheet);
            sheet.Item(IDOK).Click();
        });
        Run(ID_COMMANDS_CONFIGURATION);
    }

    // The system counts in seconds while the page shows minutes, which is why tests can tell a
    // rounded value from an untouched one.
    static int SaverSeconds()
    {
        int seconds = 0;
        SystemParametersInfo(SPI_GETSCREENSAVETIMEOUT, 0, &seconds, 0);
        return seconds;
    }

    // Gives an empty string when no screen saver is set.
    static CString SaverFile()
    {
        char path[MAX_PATH] = "";
        GetPrivateProfileString("boot", "scrnsave.exe", "", path, sizeof path, "system.ini");
        return path;
    }
};

TEST_F(Configuration, OkStoresEverythingEvenWithoutAutomaticSaving)
{
    // Set in memory only and not touched on the page. Finding it in the stored settings shows that
    // OK writes everything, not just what the page changed.
    AfxGetRegistry()->panel.originalCase = true;
    Configure(kGeneral, [](Window sheet) {
        sheet.Item(IDC_AUTO_SAVE_SETUP).SetChecked(false);
        sheet.Item(IDC_ASK_BEFORE_MOVE).SetChecked(false);
        sheet.Item(IDC_EDITOR_OUTSIDE).SetChecked();
        sheet.Item(IDC_EDITOR_NAME).SetText("edit.exe");
    });

    // A separate object loaded from the store, so that the checks do not simply read back the live
    // settings.
    CRegistry stored;
    stored.LoadSettings();
    EXPECT_FALSE(CRegistry::GetAutoSaveSetup());
    EXPECT_TRUE(stored.confirmations.copy && !stored.confirmations.move && stored.panel.originalCase);
    EXPECT_EQ(stored.editor.type, 1);
    EXPECT_EQ(stored.editor.name, "edit.exe");

    // The history's latest entry does not take the place of the setting.
    AfxGetRegistry()->editor.name = "";
    // The name typed before is the single entry of the history. Opening the page with an empty
    // setting and pressing OK must not fill it in.
    Configure(kGeneral, [](Window sheet) { EXPECT_EQ(sheet.Item(IDC_EDITOR_NAME).ItemCount(), 1); });
    EXPECT_EQ(AfxGetRegistry()->editor.name, "");
}

TEST_F(Configuration, WritesOnlyThoseScreenSaverSettingsThatWereChanged)
{
    const CString saver = WriteTestFile("C:\\windows\\system32\\Long Saver Name.scr");
    WritePrivateProfileString("boot", "scrnsave.exe", saver, "system.ini");
    SystemParametersInfo(SPI_SETSCREENSAVEACTIVE, TRUE, nullptr, 0);
    // 90 seconds is no whole number of minutes: the page shows 1, and writing that back would give
    // 60. OK without a change has to leave 90.
    SystemParametersInfo(SPI_SETSCREENSAVETIMEOUT, 90, nullptr, 0);

    Configure(kScreen, [](Window sheet) {
        EXPECT_EQ(sheet.Item(IDC_SAVER_NAME).Selection(), 0);
        EXPECT_EQ(sheet.Item(IDC_SAVER_MINUTES).Text(), "1");
    });
    EXPECT_EQ(SaverSeconds(), 90);
    EXPECT_EQ(SaverFile(), saver);

    // Clears the entry so that choosing the saver below counts as a change and has to be written.
    WritePrivateProfileString("boot", "scrnsave.exe", nullptr, "system.ini");
    Configure(kScreen, [](Window sheet) {
        sheet.Item(IDC_SAVER_NAME).Select("Long Saver Name");
        sheet.Item(IDC_SAVER_MINUTES).SetText("7");
        sheet.Item(IDC_SAVER_ACTIVE).SetChecked(false);
        EXPECT_FALSE(sheet.Item(IDC_SAVER_PREVIEW).IsEnabled());
    });
    EXPECT_EQ(SaverSeconds(), 7 * 60);
    // The path is written in its short form, so the file name begins with "long~" instead of the
    // long name.
    EXPECT_TRUE(ToLower(SaverFile()).StartsWith("c:\\windows\\system32\\long~")) << SaverFile().Str();
}

TEST_F(Configuration, ACommandPostedWhileItIsOpenLeavesThePanesAlone)
{
    const PaneKind kind = Main().GetPaneInfo(kLeftColumn, kTopRow)->GetIDKind();
    const CYkFrame* frame = &Frame();
    Configure(kGeneral, [](Window) {
        // The command is only queued here. Pumping messages delivers it while the sheet is still
        // open.
        Main().PostCommand(ID_LEFT_INFO);
        PumpMessages();
    });
    // Pumps once more after closing, in case the command was merely held back until then.
    PumpMessages();
    EXPECT_EQ(Main().GetPaneInfo(kLeftColumn, kTopRow)->GetIDKind(), kind);
    // Comparing addresses shows that the frame was not replaced by another of the same kind.
    EXPECT_EQ(&Frame(), frame);
}

TEST_F(Configuration, AClickOnTheSampleSelectsTheItemThatPaintsThere)
{
    const CClientDC dc(nullptr);
    // The sample is addressed in characters and lines, so the measurements must come from the font
    // the panels use.
    const ScopedSelection font = dc.Select(Frame().GetPanelView()->GetViewFont());
    const TEXTMETRIC metrics = dc.GetTextMetrics();
    Configure(kColor, [&](Window sheet) {
        const Window preview = sheet.Item(IDC_PANEL_PREVIEW);
        // Clicks at a character column and a pixel height in the sample, then returns the item
        // that the list has selected as a result.
        const auto itemAt = [&](int column, int y) {
            preview.Send(WM_LBUTTONDOWN, 0, MAKELPARAM(column * metrics.tmAveCharWidth + 4, y));
            return sheet.Item(IDC_COLOR_ITEM).Items().at(sheet.Item(IDC_COLOR_ITEM).Selection());
        };
        const auto topOf = [&](int line) { return 2 + line * metrics.tmHeight; };
        EXPECT_EQ(itemAt(29, topOf(1)), "Cursor bar");
        EXPECT_EQ(itemAt(25, topOf(2) - 1), "Text under the cursor");
        EXPECT_EQ(itemAt(0, topOf(2)), "Marked text");
        EXPECT_EQ(itemAt(33, topOf(3)), "Marked text under the cursor");
        EXPECT_EQ(itemAt(11, topOf(10)), "Text");
        EXPECT_EQ(itemAt(13, topOf(10)), "Background");
        // Measured from the bottom edge, because the command line does not follow the grid of list
        // lines.
        const int commandLine = CRect(preview.Rect()).Height() - 8;
        EXPECT_EQ(itemAt(0, commandLine), "Command-line text");
        EXPECT_EQ(itemAt(20, commandLine), "Command-line background");
    });
}

TEST_F(Configuration, DefaultsKeepTheFontWhichReachesHiddenPanesToo)
{
    CRegistry& settings = *AfxGetRegistry();
    settings.colors.commandLineText = settings.colors.background = RGB(1, 2, 3);
    // Changes only the setting. The panels take it over when OK applies the page, so the greater
    // item height at the end also shows that the defaults left the font alone.
    settings.fonts.panel.lfHeight *= 2;
    // Read before the right pane is hidden, as the value to compare with after the new font has
    // reached it.
    const int itemHeight = List(kRightColumn).GetItemHeight();
    Run(ID_WINDOW_TOGGLE_RIGHT);

    Configure(kColor, [](Window sheet) { sheet.Item(IDC_DEFAULT_COLORS).Click(); });
    EXPECT_EQ(settings.colors.commandLineText, RGB(255, 255, 255));
    EXPECT_EQ(settings.colors.background, RGB(1, 2, 3));
    EXPECT_GT(List(kRightColumn).GetItemHeight(), itemHeight);
}

TEST_F(Configuration, RefusesAPanelFontTooLargeForAnyPanel)
{
    Configure(kColor, [](Window sheet) {
        ExpectDialog("Font", [](Window font) {
            // The size box of the common font dialog is a combo box, and the typing has to go to
            // the edit control inside it.
            const Window size = FindWindowEx(font.Item(cmb3), nullptr, WC_EDIT, nullptr);
            const auto typeAfterClick = [&](const char* keys) {
                // The click gives the box the focus and puts the caret somewhere in the text, so
                // the keys begin with End to append behind it.
                ClickAt(size, {CRect(size.Rect()).Width() / 2, CRect(size.Rect()).Height() / 2});
                PressKeys(keys);
            };
            // A size typed after the one that the box shows, with the caret left behind it by a click.
            typeAfterClick("End 2 4");
            // The box shows 10, and typing 24 behind it makes 1024, far above the limit named in
            // the message.
            ASSERT_EQ(size.Text(), "1024");
            ExpectMessageBox(" and 72 points.");
            font.Item(IDOK).Click();
            // The refusal must leave the dialog open, so that the size can be corrected.
            ASSERT_TRUE(font.IsVisible());
            typeAfterClick("End Backspace Backspace Backspace Backspace 2 4");
            font.Item(IDOK).Click();
        });
        sheet.Item(IDC_CHOOSE_PANEL_FONT).Click();
        EXPECT_THAT(sheet.Item(IDC_PANEL_FONT_NAME).Text(), testing::EndsWith(", 24 point"));
    });
    // 24 points at 96 dots per inch are 24 * 96 / 72 = 32 pixels. The minus sign makes it the
    // height of the characters, not of the cell.
    EXPECT_EQ(AfxGetRegistry()->fonts.panel.lfHeight, -MulDiv(24, 96, 72));
}

TEST_F(Configuration, TheColourPopupStartsOnTheCurrentColour)
{
    // The cells run down the columns of the system palette: cyan is the fourth of the last column, magenta above it.
    constexpr COLORREF kCyan = PALETTEINDEX(18);
    constexpr COLORREF kMagenta = PALETTEINDEX(17);
    AfxGetRegistry()->colors.normalText = kCyan;
    Configure(kColor, [](Window sheet) {
        sheet.Item(IDC_COLOR_CELL).Click();
        const Window popup = FocusedWindow();
        // Confirms that the focused window is the popup before any keys are sent to it.
        ASSERT_TRUE(popup.Item(IDC_OTHER_COLORS).IsVisible());
        // One step up from cyan reaches magenta only if the popup started on the current colour.
        // From any other cell the result would differ.
        PressKeys("Up Enter");
        EXPECT_FALSE(popup.Exists());
    });
    EXPECT_EQ(AfxGetRegistry()->colors.normalText, kMagenta);
}

} // namespace
