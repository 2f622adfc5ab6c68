/*
 * Tests the list of editors by extension from three sides: loaded and saved directly, changed
 * through its dialog, and used by the edit command. The profile section is the shared state: a
 * test seeds it with Store, acts, and then compares Stored, the screen or a marker file left by a
 * started program. Expected boxes and dialogs are registered before the action that brings them
 * up. The last two fixtures check menu commands that depend on a companion program or on the
 * system's network dialogs.
 */
#include "support/Screenshot.h"
#include "support/TestPanes.h"

#include "frame/EditorList.h"
#include "framework/Path.h"
#include "resources/ProgramIds.h"

using testing::ElementsAre;

namespace {

constexpr const char* kSection = "Editors";

class Editors : public TestPanes {
protected:
    // An entry is stored as extension, CR LF, program, under a letter as its name: "txt\r\none"
    // sends .txt files to the program "one".
    void Store(const char* name, const std::string& value) { m_app.WriteProfileString(kSection, name, value.c_str()); }

    /// All that the profile holds, as "name=value".
    std::vector<std::string> Stored() const
    {
        std::vector<std::string> values;
        for (const CString& name : m_app.OpenProfileSection(kSection).GetValueNames())
            values.push_back((name + '=' + m_app.GetProfileString(kSection, name)).Str());
        // Sorting makes the comparison independent of the order in which the profile lists its
        // values.
        std::ranges::sort(values);
        return values;
    }

    static void UseDialog(std::function<void(Window dialog)> user)
    {
        // The handler has to be in place before the command is sent, as it is what operates the
        // dialog that the command opens.
        ExpectDialog("Editors", std::move(user));
        Main().SendCommand(ID_COMMANDS_EDITORS);
    }

    static void ExpectEntry(const std::string& extension, const std::string& program)
    {
        // This merely registers the handler, so the caller must still open the dialog, by Insert
        // or by the Change button. The strings are captured by value because the handler runs
        // after this function has returned.
        ExpectDialog("Editor for", [=](Window dialog) {
            dialog.Item(IDC_EXTENSION).SetText(extension);
            dialog.Item(IDC_ENTRY_TEXT).SetText(program);
            dialog.Item(IDOK).Click();
        });
    }

    /// A program that copies the file which it is to edit to `mark`.
    static std::string MakeEditor(const std::string& mark)
    {
        // The batch file leaves a trace in the test folder, so the existence of `mark` proves
        // which editor ran and that its first argument named a readable file.
        return WriteTestFile(mark + ".bat", "@copy %1 \"" + TestPath(mark) + "\"\r\n");
    }

    static void Edit(std::string_view name)
    {
        PutCursorOn(1, name);
        Run(ID_FILES_EDIT);
    }
};

TEST_F(Editors, LoadingSkipsDamageAndStopsAtAGap)
{
    // B has no line break and is skipped, yet C and D behind it are still read. E is missing, so
    // reading ends there and F never takes effect.
    Store("A", "txt\r\none");
    Store("B", "damaged");
    Store("C", "TXT\r\ntwo");
    Store("D", "c\r\nthree");
    Store("F", "h\r\nfour");
    const CYKEditorList list;
    // Three rules meet here: the dot in the folder A.B is not taken for the extension, case does
    // not matter, and of the two entries for txt the earlier one wins.
    EXPECT_EQ(list.FindProgram("C:\\A.B\\README.Txt"), "one");
    EXPECT_EQ(list.FindProgram("C:\\X.C"), "three");
    EXPECT_FALSE(list.FindProgram("C:\\X.H"));
    // A name without a dot has no extension, even if the whole name equals a listed one.
    EXPECT_FALSE(list.FindProgram("c"));
}

TEST_F(Editors, ALongListComesBackWhole)
{
    // 200 entries go far beyond the 26 single letters, so the names of the values must continue
    // past Z without a gap, or loading would stop early.
    constexpr int kCount = 200;
    CYKEditorList list;
    for (int number = 0; number < kCount; ++number)
        list.Modify().emplace_back(FormatText("%d", number), "program");
    ExpectMessageBox("Save", IDYES);
    EXPECT_EQ(list.Save(), CYKEditorList::SaveResult::Saved);

    const CYKEditorList loaded;
    // The loop below indexes up to kCount, so a shorter list has to end the test here.
    ASSERT_EQ(std::ssize(loaded.GetEntries()), kCount);
    for (int number = 0; number < kCount; ++number)
        EXPECT_EQ(loaded.GetEntries()[number].extension, FormatText("%d", number));
}

TEST_F(Editors, TheDialogAddsChangesAndDeletes)
{
    // An entry without an extension does not appear in the dialog, but saving must keep it in its
    // place.
    Store("A", "\r\nunlisted");
    Store("B", "c\r\none");
    Store("C", "h\r\ntwo");
    UseDialog([](Window dialog) {
        ExpectEntry(".txt", "three");
        PressKeys("Insert");
        // The rows were c and h with the cursor on c. The new one goes in behind it, giving c,
        // txt, h, and becomes selected; Down then reaches h, which is changed to hpp.
        EXPECT_EQ(dialog.Item(IDC_EDITOR_LIST).Selection(), 1);
        PressKeys("Down");
        ExpectEntry("hpp", "four");
        dialog.Item(IDC_CHANGE).Click();
        ExpectMessageBox(".c files", IDYES);
        PressKeys("Home Delete");
        EXPECT_THAT(dialog.Item(IDC_EDITOR_LIST).Items(), ElementsAre("txt\tthree", "hpp\tfour"));
        ExpectMessageBox("Save", IDYES);
        dialog.Item(IDOK).Click();
    });
    // The remaining entries move up: deleting c gives its name B to txt, and hpp keeps C.
    EXPECT_THAT(Stored(), ElementsAre("A=\r\nunlisted", "B=txt\r\nthree", "C=hpp\r\nfour"));
}

TEST_F(Editors, OnlyAConfirmedOkChangesTheProfile)
{
    Store("A", "c\r\none");
    const auto deleteIt = [](int button, int answer) {
        UseDialog([=](Window dialog) {
            ExpectMessageBox("Remove", IDYES);
            dialog.Item(IDC_DELETE).Click();
            EXPECT_FALSE(dialog.Item(IDC_CHANGE).IsEnabled());
            // The question about saving belongs to OK alone, so `answer` has no effect when the
            // dialog is cancelled.
            if (button == IDOK)
                ExpectMessageBox("Save", answer);
            dialog.Item(button).Click();
        });
    };
    // The three calls build on each other: the first two must leave the entry in the profile, or
    // the next would have nothing to delete.
    deleteIt(IDCANCEL, IDYES);
    deleteIt(IDOK, IDNO);
    EXPECT_THAT(Stored(), ElementsAre("A=c\r\none"));
    deleteIt(IDOK, IDYES);
    // Saving an empty list removes the section itself, not just its values.
    EXPECT_FALSE(m_app.OpenProfileSection(kSection));
}

TEST_F(Editors, EditStartsTheExtensionsEditorOrElseTheDefaultOne)
{
    Store("A", "TXT\r\n" + MakeEditor("by-extension"));
    m_app.GetSettings().editor = {.type = 1, .name = MakeEditor("by-default")};

    // The space in the name matters: were it not passed as one argument, the batch file would look
    // for "read" and leave no mark.
    Edit("read me.txt");
    // The editor runs alongside the test, so its mark is waited for. Its arrival also gives the
    // next check a meaning, as a program has run by then.
    EXPECT_SOON(TestPathExists("by-extension"));
    EXPECT_FALSE(TestPathExists("by-default"));
    Edit("other.c");
    EXPECT_SOON(TestPathExists("by-default"));
    WaitForConsolesToClose();
    EXPECT_TRUE(Cell(1, kBottomRow).IsEmpty());
}

TEST_F(Editors, EditOpensThePaneWhenNoOutsideEditorApplies)
{
    Store("A", "txt\r\nunused");
    // The cursor is put on a folder, for which the command must do nothing.
    Panel(1).cursor =
        GetObjectManager()->AddNewObject(MakeTestFolder("folder").c_str(), PathMode::Existing, NodeKind::Directory);
    Run(ID_FILES_EDIT);
    EXPECT_TRUE(Cell(1, kBottomRow).IsEmpty());

    // With the internal type the pane opens although txt has an entry. With type 1, a.c has no
    // entry and the test sets no default program, so the pane opens as well.
    for (const auto& [type, name] : {std::pair{EditorSettings::kInternal, "a.txt"}, {1, "a.c"}}) {
        m_app.GetSettings().editor.type = type;
        Edit(name);
        EXPECT_THAT(Shown(), ElementsAre(ID_PANEL_EDIT));
        // Esc must bring both panels back, which is also the state that the next pass starts from.
        PressKeys("Esc");
        EXPECT_THAT(Shown(), ElementsAre(ID_PANEL_BRIEFPANEL, ID_PANEL_BRIEFPANEL));
    }
}

using Companions = TestPanes;

TEST_F(Companions, AreOfferedOnlyWhileTheyArePresent)
{
    const auto offered = [](UINT command) { return Main().GetCommandState(command).Enabled().value(); };
    // The state is asked for anew each time, so the command becomes available as soon as its
    // program exists, without a restart. The diskette command stays disabled because yk_net.exe is
    // not its program.
    EXPECT_FALSE(offered(ID_DISK_NETWORK_UTILITIES));
    const std::string program = WriteTestFile(ProgramPath("yk_net.exe"));
    EXPECT_TRUE(offered(ID_DISK_NETWORK_UTILITIES));
    EXPECT_FALSE(offered(ID_DISK_COPY_DISKETTE));
    DeleteFile(program.c_str());
}

using NetworkDrives = TestPanes;

TEST_F(NetworkDrives, SayWhenTheSystemCannotShowItsDialog)
{
    // Here the system has no network, and its dialogs show nothing.
    ExpectMessageBox("mapping a network drive could not be shown", IDOK,
                     [] { Screenshot("cannot-map-network-drive"); });
    Run(ID_DISK_MAP_NETWORK_DRIVE);
    ExpectMessageBox("disconnecting a network drive could not be shown");
    Run(ID_DISK_DISCONNECT_NETWORK_DRIVE);
}

} // namespace
