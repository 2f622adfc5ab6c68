// All other tests trust the support, so it has to show that it acts and that it notices failure.
#include "SampleIds.h"

#include "support/AppTest.h"
#include "support/Linux.h"
#include "support/Screenshot.h"

#include "framework/Dialog.h"

#include <gtest/gtest-spi.h>

using testing::ElementsAre;

using Support = AppTest<>;

TEST_F(Support, EachTestStartsWithAnEmptyFolderAndProfile)
{
    // Only the file is named, yet its folder is listed too, with a trailing backslash.
    WriteTestFile("a\\b.txt");
    ASSERT_TRUE(m_app.WriteProfileInt("Section", "Entry", 1));
    EXPECT_THAT(ListTestFolder(), ElementsAre("a\\", "a\\b.txt"));
}

TEST_F(Support, WhateverTheLastOneLeft)
{
    // Means something only after the test above has left its file and its entry of 1 behind; the
    // default 0 shows the entry is gone.
    EXPECT_THAT(ListTestFolder(), ElementsAre());
    EXPECT_EQ(m_app.GetProfileInt("Section", "Entry", 0), 0);
}

TEST_F(Support, LinuxSharesTheFolderAndMakesLinksAndDrives)
{
    // The apostrophe would end a single-quoted shell string early if the name were passed on
    // unescaped.
    WriteTestFile("it's\\a.txt", "text");
    MakeSymlink("link", "it's");
    EXPECT_EQ(Linux("cat link/a.txt"), "text");
    EXPECT_EQ(RunLinux("exit 7").status, 7);
    // A plain shell returns the status of the last command, here 0, so the throw needs the failure
    // of the first to count.
    EXPECT_THROW(Linux("false; true"), std::runtime_error);
    {
        // The drive lasts until the closing brace; E: must be gone after it.
        const TestDrive drive('E', "it's");
        EXPECT_EQ(ReadTestFile(drive.Path("a.txt")), "text");
        const LinuxProcess process("touch started; exec sleep 100");
        EXPECT_SOON(TestPathExists("started"));
    }
    EXPECT_FALSE(TestPathExists("E:\\a.txt"));
    EXPECT_FALSE(TestPathExists("Z:\\"));
}

TEST_F(Support, MessageBoxesAreAnsweredOrFailTheTest)
{
    const auto box = ExpectMessageBox("Sure", IDYES);
    // No is the default button, so a result of IDYES must come from the expected answer.
    EXPECT_EQ(AfxMessageBox("Sure?", MB_YESNO | MB_DEFBUTTON2), IDYES);
    EXPECT_THAT(box.Wait(), testing::FieldsAre("YK Test", "Sure?", ElementsAre(IDYES, IDNO), IDNO));

    EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(AfxMessageBox("Surprise", MB_RETRYCANCEL), "Surprise");
    // No box follows, so the check, called by hand, has to report the expectation as unmet.
    ExpectMessageBox("Never");
    EXPECT_NONFATAL_FAILURE(VerifyExpectedDialogs(), "Never");
}

TEST_F(Support, ModalDialogsAreDrivenByControlsKeysAndMouse)
{
    // Registered first because DoModal below blocks until this handler has clicked OK.
    ExpectDialog("Sample", [](Window dialog) {
        TypeText("Gr\xFC\xDF Gott!");
        // Home and Shift+Right select the "G", Delete removes it, and Alt+O ticks the option,
        // which the click below clears again.
        PressKeys("Home Shift+Right Delete Alt+O");
        EXPECT_EQ(dialog.Item(IDC_NAME).Text(), "r\xFC\xDF Gott!");
        EXPECT_TRUE(dialog.Item("Option").IsChecked());
        ClickAt(dialog.Item(IDC_OPTION), {4, 4});
        EXPECT_FALSE(dialog.Item(IDC_OPTION).IsChecked());

        const Window choice = dialog.Item(IDC_CHOICE);
        const Window table = dialog.Item(IDC_TABLE);
        for (std::string text : {"one", "two"}) {
            choice.Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
            // An index past the end appends, so "two" lands at 1.
            const LVITEM item{.mask = LVIF_TEXT, .iItem = INT_MAX, .pszText = text.data()};
            ListView_InsertItem(table, &item);
        }
        for (const Window list : {choice, table}) {
            list.Select("two");
            EXPECT_EQ(list.Selection(), 1);
        }

        EXPECT_EQ(ColorAt(dialog.Item(IDC_NAME), {140, 8}), GetSysColor(COLOR_WINDOW));
        Screenshot("sample", dialog);
        // A second dialog with the same title opens while the first is still up.
        ExpectDialog("Sample", [](Window) { PressKeys("Esc"); });
        EXPECT_EQ(CDialog(IDD_SAMPLE).DoModal(), IDCANCEL);
        dialog.Item(IDOK).Click();
    });
    EXPECT_EQ(CDialog(IDD_SAMPLE).DoModal(), IDOK);
}
