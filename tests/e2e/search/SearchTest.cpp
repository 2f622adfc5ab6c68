/*
 * Drives the running program through its dialogs for finding files and for cleanup, and checks
 * both the listed names and what becomes of the files. Filters and templates go into the registry
 * before the program starts, so the tests store them first. OpenFindFiles, Search, StartAnew and
 * ListAfter each wait for the state that the next step relies on, so a test can chain them without
 * pauses of its own.
 */
#include "framework/RegKey.h"
#include "resources/Commands.h"
#include "resources/PanelIds.h"
#include "resources/SearchIds.h"
#include "support/Files.h"
#include "support/Input.h"
#include "support/Linux.h"
#include "support/Program.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

/// Stores a filter or a cleanup template for the next start of the program.
void StoreFilter(const std::string& section, std::initializer_list<std::pair<const char*, std::string>> values,
                 bool withSubfolders = false)
{
    const std::string path = "Software\\Ostrevan\\Yarrek Kovist\\yk\\" + section;
    const CRegKey key = CRegKey::Create(HKEY_CURRENT_USER, path.c_str());
    for (const auto& [name, value] : values)
        ASSERT_TRUE(key.WriteString(name, value.c_str()));
    ASSERT_TRUE(key.WriteDword("Cleanup Locations & Below", withSubfolders));
}

// Needs the focus in the dialog, as Enter goes to whatever has it. Both buttons enabled is the
// sign that the search has ended; an earlier look at the results could find a part of them.
std::vector<std::string> Search(Window dialog)
{
    PressKeys("Enter");
    EXPECT_SOON(dialog.Item(IDC_SEARCH_TO_PANEL).IsEnabled() && dialog.Item(IDC_SEARCH_NEW).IsEnabled());
    return dialog.Item(IDC_SEARCH_RESULTS).Items();
}

Window OpenFindFiles()
{
    PressKeys("Alt+F7");
    const Window dialog = WaitForWindow("Find Files");
    // The focus sits in a child of the pattern box, hence the look at its parent. Text typed
    // before that would miss the box.
    EXPECT_SOON(GetParent(FocusedWindow()) == dialog.Item(IDC_FIND_PATTERNS));
    return dialog;
}

void StartAnew(Window dialog)
{
    PressKeys("Alt+W");
    ASSERT_SOON(dialog.Item(IDC_FIND_DUPLICATES).IsEnabled());
}

Window ListAfter(Window dialog)
{
    EXPECT_SOON(!dialog.Exists() && FocusedWindow().Id() == IDC_PANEL_LIST);
    return FocusedWindow();
}

TEST(Search, FindsByNameTextAndDuplicateAndLeadsThePanelThere)
{
    WriteTestFile("a\\1.doc");
    WriteTestFile("a\\2.doc");
    WriteTestFile("a\\note.txt", "a needle");
    WriteTestFile("b\\note.txt", "hay");
    WriteTestFile("other.txt", "hay");
    StoreFilter("Filters\\1", {{"Filter Name", "Needles"}, {"Containing", "needle"}});
    const Program yk("yk.exe");
    yk.MainWindow();

    Window dialog = OpenFindFiles();
    TypeText("*.txt");
    EXPECT_THAT(Search(dialog), UnorderedElementsAre("note.txt", "note.txt", "other.txt"));
    StartAnew(dialog);
    PressKeys("Alt+U");
    // The two notes differ in content, while other.txt and b\note.txt both hold "hay": duplicates
    // go by name here.
    EXPECT_THAT(Search(dialog), ElementsAre("note.txt", "note.txt"));
    PressKeys("Alt+P");
    EXPECT_EQ(ListAfter(dialog).ItemCount(), 2);

    // From the pane of found files, which has to give way to a file panel.
    dialog = OpenFindFiles();
    dialog.Item(IDC_SEARCH_LOCATION).SetText(TestFolder());
    dialog.Item(IDC_FIND_FILTER).Select("Needles");
    EXPECT_THAT(Search(dialog), ElementsAre("note.txt"));
    PressKeys("Alt+G");
    const Window list = ListAfter(dialog);
    EXPECT_EQ(list.ItemCount(), 4);
    // Index 3 is note.txt, after the parent entry, 1.doc and 2.doc.
    EXPECT_EQ(list.Send(LB_GETCARETINDEX), 3);
}

TEST(Search, CleanupDeletesExactlyWhatItsTemplatesDescribe)
{
    Linux("mkdir -p Work 'Work Files' home/Temp/sub out; ln -s ../../out home/Temp/link;"
          "touch -d 2001-01-01 {Work,'Work Files'}/old.bak; touch 'Work Files/new.bak';"
          "touch out/x home/x home/Temp/{x,a.doc,b.xls,sub/y}");
    SetEnvironmentVariable("PROFILE", TestPath("home").c_str());
    StoreFilter("Templates\\1",
                {{"Include", "*.bak"}, {"Date Before", "1/1/2020"}, {"Cleanup Location", TestPath("Work Files")}});
    StoreFilter("Templates\\2", {{"Cleanup Location", TestPath("Work")}});
    // Template 12 takes x and sub/y: the upper-case patterns must spare a.doc and b.xls, and the
    // link must not lead to out/x.
    StoreFilter("Templates\\12", {{"Exclude", "*.DOC;*.XLS"}, {"Cleanup Location", "%PROFILE%\\Temp"}}, true);
    const Program yk("yk.exe");

    yk.MainWindow().Command(ID_DISK_CLEANUP);
    const Window dialog = WaitForWindow("Cleanup");
    // Indices count from 0, so these tick templates 1 and 12. Template 2 stays off, which is why
    // Work/old.bak survives.
    for (const int index : {0, 11}) {
        dialog.Item(IDC_CLEANUP_TEMPLATE + index).SetChecked();
        ASSERT_SOON(dialog.Item(IDC_CLEANUP_TEMPLATE + index).IsChecked());
    }
    EXPECT_THAT(Search(dialog), UnorderedElementsAre("old.bak", "x", "y"));
    PressKeys("Alt+D");
    EXPECT_SOON_EQ(dialog.Item(IDC_SEARCH_RESULTS).ItemCount(), 0);
    EXPECT_EQ(Linux("find . -type f | LC_ALL=C sort | tr '\\n' '|'"),
              "./Work Files/new.bak|./Work/old.bak|./home/Temp/a.doc|./home/Temp/b.xls|./home/x|./out/x|");
}

} // namespace
