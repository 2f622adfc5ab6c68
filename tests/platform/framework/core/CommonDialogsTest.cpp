/*
 * Opens the file, font, colour and find dialogs for real and works them through their controls or
 * by keys. The prompts are modal and block the test, so ExpectDialog gets its handler before the
 * call that opens the dialog. The find dialog is modeless instead: it reports to its owner by a
 * message, which Searcher handles while the test presses keys and waits.
 */
#include "framework/CommonDialogs.h"
#include "framework/MessageMap.h"
#include "support/AppTest.h"

#include <dlgs.h>

using testing::ElementsAre;

namespace {

using CommonDialogs = AppTest<>;

TEST_F(CommonDialogs, AFileNameGetsItsExtensionAndTheCurrentDirectoryStays)
{
    const std::string program = WriteTestFile("tools\\run.exe");
    ExpectDialog("Pick", [](Window dialog) {
        EXPECT_THAT(dialog.Item(cmb1).Items(), ElementsAre("Programs", "All"));
        dialog.Item(IDOK).Click();
    });
    // The default extension is given as a pattern, "*.exe", and the name without one, so
    // "tools\run" has to come back as "tools\run.exe".
    EXPECT_EQ(PromptOpenFile({.title = "Pick",
                              .filter = "Programs|*.exe|All|*.*",
                              .defaultExtension = "*.exe",
                              .fileName = TestPath("tools\\run")}),
              program);
    // A file dialog can change the current directory of the whole process, here to "tools", which
    // would redirect later relative paths.
    char current[MAX_PATH];
    GetCurrentDirectory(sizeof current, current);
    EXPECT_EQ(current, TestFolder());

    // A bare name means a file of the current directory, not of the folder last used.
    ExpectDialog("Name", [](Window dialog) { dialog.Item(IDOK).Click(); });
    EXPECT_EQ(PromptSaveFile({.title = "Name", .fileName = "new.txt"}), TestPath("new.txt"));

    ExpectDialog("Keep", [](Window dialog) { dialog.Item(IDCANCEL).Click(); });
    // The system's file dialog refuses to open with an invalid initial name. The prompt must still
    // appear here, so that the user can cancel it or type another.
    EXPECT_FALSE(PromptSaveFile({.title = "Keep", .fileName = "a<b>|"}));
}

TEST_F(CommonDialogs, FontAndColourStartFromWhatIsGiven)
{
    ExpectDialog("Font", [](Window dialog) { dialog.Item(IDOK).Click(); });
    // A negative height asks for a character height of 16 rather than a cell height.
    const auto choice = PromptFont(nullptr, {.lfHeight = -16, .lfUnderline = TRUE, .lfFaceName = "Liberation Sans"});
    ASSERT_TRUE(choice);
    EXPECT_STREQ(choice->font.lfFaceName, "Liberation Sans");
    EXPECT_TRUE(choice->font.lfUnderline);

    ExpectDialog("Colo", [](Window dialog) { dialog.Item(IDOK).Click(); });
    EXPECT_EQ(PromptColor(nullptr, RGB(0, 128, 0)), RGB(0, 128, 0));
}

struct Searcher : CWnd {
    const MessageMap& GetMessageMap() const override
    {
        static const MessageMap map =
            MessageMapFor<Searcher>(CWnd::GetMessageMap()).On(CFindReplaceDialog::NotifyMessage(), [](Searcher& self) {
                // Termination is tested first because reset() deletes the dialog in the middle of
                // its own notification. Nothing may use the pointer after that.
                if (self.dialog->IsTerminating())
                    self.dialog.reset();
                else if (self.dialog->FindNext() && self.dialog->MatchCase())
                    self.sought = self.dialog->GetFindString();
            });
        return map;
    }

    std::unique_ptr<CFindReplaceDialog> dialog = std::make_unique<CFindReplaceDialog>();
    CString sought;
};

TEST_F(CommonDialogs, TheFindDialogTakesKeysAndMayBeDeletedAsItCloses)
{
    Searcher owner;
    ASSERT_TRUE(owner.CreateEx({.cy = 200, .cx = 200, .style = WS_OVERLAPPEDWINDOW | WS_VISIBLE}));
    ASSERT_TRUE(owner.dialog->Create(CFindReplaceDialog::Kind::Replace, "old", "new", 0, owner));
    // The second Create works on the same object, and its Find window takes the place of the
    // Replace window.
    ASSERT_TRUE(owner.dialog->Create(CFindReplaceDialog::Kind::Find, "cat", nullptr, FR_MATCHCASE, owner));
    const Window dialog = WaitForWindow("Find");
    EXPECT_FALSE(FindOpenWindow("Replace"));

    // End puts the caret behind "cat", S makes it "cats", and Enter presses the default button,
    // which searches.
    PressKeys("End S Enter");
    EXPECT_SOON_EQ(owner.sought, "cats");
    PressKeys("Esc");
    EXPECT_SOON(!owner.dialog && !dialog.Exists());
}

} // namespace
