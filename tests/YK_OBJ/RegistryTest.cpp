/*
 * Checks the program's settings: their defaults, their way through the profile and back, and what
 * damaged values do. A test changes the settings object, restarts the host application so that the
 * values have to pass through the profile, and fetches the object again. Some checks read the
 * profile directly, because section and value names must stay the same for stored settings to be
 * found.
 */
#include "obj/Registry.h"

#include "support/HostAppTest.h"
#include "support/Times.h"

using RegistryTest = HostAppTest;

TEST_F(RegistryTest, AFreshProfileYieldsTheDefaults)
{
    const CRegistry& settings = *AfxGetRegistry();
    EXPECT_EQ(settings.window.paneKinds[0][1], 219u);
    EXPECT_EQ(settings.window.paneKinds[1][0], 14091u);
    EXPECT_EQ(settings.colors.normalBackground, 0x7F0000u);
    EXPECT_STREQ(settings.fonts.panel.lfFaceName, "Courier New");
    EXPECT_LT(settings.fonts.header.lfHeight, 0);
    EXPECT_EQ(settings.fonts.editor.dwMask, 0xF000001Fu);
    // In twips, twenty to a point: 200 is 10 points, and the 240 stored in the next test is 12.
    EXPECT_EQ(settings.fonts.editor.yHeight, 200);
    EXPECT_STREQ(settings.filters.back().GetInclude(), "*.*");
    EXPECT_EQ(settings.filters.back().GetAttribute(), 2231u);
}

TEST_F(RegistryTest, SettingsOutliveTheProgramUnderTheirNames)
{
    CRegistry& before = *AfxGetRegistry();
    before.colors.markedText = 1;
    before.colors.invertedMarkedText = 2;
    before.colors.commandLineText = 3;
    before.confirmations.move = false;
    before.mode.altKeyPurpose = AltKeyPurpose::SearchByTyping;
    before.editor.name = "edit.exe";
    before.fonts.editor.yHeight = 240;
    before.page.headerRule = 3;
    before.window.x = -5;
    before.window.paneKinds[1][0] = ID_PANEL_VIEW;
    before.window.splitters = {1, 2, 3, 4};
    // One array feeds two groups of sections. The first 13 filters are Templates\0 to
    // Templates\12, and the rest count from zero again: index 13 is Filters\0 and index 25 is
    // Filters\12.
    before.filters[1].SetCleanupLocation("C:\\TMP");
    before.filters[13].SetExclude("*.BAK");
    before.filters[25].SetAbove("1K");
    before.filters[25].SetAfter("1/2/2020");
    RestartApp();

    const CRegistry& after = *AfxGetRegistry();
    EXPECT_EQ(after.colors.markedText, 1u);
    EXPECT_EQ(after.colors.invertedMarkedText, 2u);
    EXPECT_FALSE(after.confirmations.move);
    EXPECT_EQ(after.mode.altKeyPurpose, AltKeyPurpose::SearchByTyping);
    EXPECT_STREQ(after.editor.name, "edit.exe");
    EXPECT_EQ(after.fonts.editor.yHeight, 240);
    EXPECT_EQ(after.window.x, -5);
    // Only x was changed, so y must come back as the default and not as a number made up to go
    // with x.
    EXPECT_EQ(after.window.y, CW_USEDEFAULT);
    EXPECT_EQ(after.window.splitters[3], 4);
    // 1K means 1024 bytes, so 1023 is just below the limit. The time checked next is likewise one
    // second before a midnight.
    EXPECT_FALSE(after.filters[25].AcceptsSize(1023));
    EXPECT_FALSE(after.filters[25].AcceptsTime(ToFileTime(LocalTime(2020, 1, 1, 23, 59, 59))));

    EXPECT_EQ(app->GetProfileInt("settings\\colors", "Dostext    Colour", 0), 3);
    EXPECT_EQ(app->GetProfileInt("settings\\windows", "Type 10", 0), 14090);
    EXPECT_STREQ(app->GetProfileString("Templates\\1", "Cleanup Location"), "C:\\TMP");
    EXPECT_STREQ(app->GetProfileString("Filters\\0", "Exclude"), "*.BAK");
    EXPECT_STREQ(app->GetProfileString("Filters\\12", "Size Above"), "1K");
    // A filter that was left alone gets no section.
    EXPECT_FALSE(app->OpenProfileSection("Templates\\0"));
    EXPECT_EQ(app->GetProfileBytes("settings\\printing", "Page Settings"),
              (Bytes{0x08, 0x07, 0, 0, 0xA0, 0x05, 0, 0, 0x08, 0x07, 0, 0, 0xA0, 0x05, 0, 0, 0xD0, 0x2F, 0, 0,
                     0xE0, 0x3D, 0, 0, 0,    0,    0, 0, 0,    0,    0, 0, 0,    0,    0, 0, 3,    0,    0, 0}));
}

TEST_F(RegistryTest, WithoutAutoSaveOnlyAForcedStoreWrites)
{
    CRegistry::SetAutoSaveSetup(false);
    AfxGetRegistry()->screen.toolBar = true;
    RestartApp();
    EXPECT_FALSE(app->OpenProfileSection("settings\\screen"));

    // Set once more, because the restart has dropped the first change.
    AfxGetRegistry()->screen.toolBar = true;
    AfxGetRegistry()->StoreSettings(true);
    RestartApp();
    EXPECT_TRUE(AfxGetRegistry()->screen.toolBar);
}

TEST_F(RegistryTest, AProgramThatNeverLoadedItsSettingsDoesNotOverwriteThem)
{
    AfxGetRegistry()->editor.name = "mine.exe";
    // The old application must store and end before the next one exists; assigning directly would
    // build the new one first. The new one never asks for its settings, so it has only defaults to
    // write when RestartApp ends it.
    app.reset();
    app = std::make_unique<CTestHostApp>();
    RestartApp();
    EXPECT_STREQ(AfxGetRegistry()->editor.name, "mine.exe");
}

TEST_F(RegistryTest, DamagedValuesDoNoHarm)
{
    // One byte short of the 40 that a store writes, so the whole value is refused.
    app->WriteProfileBytes("settings\\printing", "Page Settings", Bytes(39, 1));
    app->WriteProfileBytes("settings\\fonts", "Panel Font", Bytes(61, 1));
    // LOGFONTA has 60 bytes, so this one is taken while the 61 above are not. Its face name has no
    // terminator and must be cut to 31 characters.
    app->WriteProfileBytes("settings\\fonts", "Header Font", Bytes(60, 'x'));
    app->WriteProfileString("settings\\confirmations", "Delete", "0");
    CRegistry& settings = *AfxGetRegistry();
    // Differs from the default, so that the 1800 below can only come from LoadSettings.
    settings.page.margins.left = 0;
    settings.LoadSettings();

    EXPECT_EQ(settings.page.margins.left, 1800);
    EXPECT_STREQ(settings.fonts.panel.lfFaceName, "Courier New");
    EXPECT_EQ(lstrlen(settings.fonts.header.lfFaceName), LF_FACESIZE - 1);
    EXPECT_TRUE(settings.confirmations.deleteFiles);
}
