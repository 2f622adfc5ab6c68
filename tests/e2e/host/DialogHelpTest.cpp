/*
 * Opens dialogs of the real program one after another and checks which section of the guide each
 * leads to. AskForHelp tries F1, the Help button and the context menu, and ExpectGuide checks the
 * section, closes the guide and waits until the focus is back in the dialog. That return matters,
 * since the next F1 goes to the focused window. The tests are mostly tables of a command, the
 * title of its dialog and the section expected.
 */
#include "resources/Commands.h"
#include "resources/GuideIds.h"
#include "resources/PanelIds.h"
#include "support/Files.h"
#include "support/Input.h"
#include "support/Linux.h"
#include "support/Program.h"
#include "support/Wait.h"

#include <algorithm>

namespace {

// The section at which the guide opens for a dialog or page without one of its own, such as
// "Editors" or "Open With".
constexpr const char* kFirstPage = "Yarrek Kovist";

/// Asks the dialogs of the real program for help in every way.
class DialogHelp : public testing::Test {
protected:
    // The archive gives Extract something to work on, and the unknown extension makes Enter bring
    // up "Open With".
    void SetUp() override
    {
        WriteTestFile("a.txt", "some text");
        WriteTestFile("b.unknown");
        Linux("zip -q c.zip a.txt");
        m_main = m_yk.emplace("yk.exe").MainWindow();
        ASSERT_SOON(FocusedWindow().Id() == IDC_PANEL_LIST);
        m_list = FocusedWindow();
    }

    // #32768 is the window class that the system uses for popup menus.
    static bool IsMenuOpen()
    {
        return std::ranges::any_of(OpenWindows(), [](Window window) { return window.ClassName() == "#32768"; });
    }

    // The title alone is not enough: keys sent before the focus is inside the dialog would still
    // go to the window behind it.
    static Window AwaitDialog(const char* title)
    {
        const Window dialog = WaitForWindow(title);
        EXPECT_SOON(IsChild(dialog, FocusedWindow())) << title;
        return dialog;
    }

    static void ExpectGuide(Window dialog, const char* section)
    {
        const Window guide = WaitForWindow("Guide");
        const Window sections = guide.Item(IDC_GUIDE_SECTIONS);
        ASSERT_SOON(sections.HasFocus());
        EXPECT_EQ(sections.Items().at(sections.Selection()), section);
        PressKeys("Esc");
        ASSERT_SOON(!guide.IsVisible() && IsChild(dialog, FocusedWindow()));
    }

    /// `page` is the part of the dialog that is right-clicked.
    static void AskForHelp(Window dialog, Window page, const char* section)
    {
        // All dialogs pass through the same lines below, so a failure has to name the section it
        // belongs to.
        SCOPED_TRACE(section);
        PressKeys("F1");
        ExpectGuide(dialog, section);
        dialog.Item("Help").Click();
        ExpectGuide(dialog, section);
        // A point close to the corner, to hit the page itself and not one of its controls.
        RightClickAt(page, {2, 2});
        // The H must wait for the menu, or the dialog would get it.
        ASSERT_SOON(IsMenuOpen());
        PressKeys("H");
        ExpectGuide(dialog, section);
    }

    static void AskAndClose(const char* title, const char* section)
    {
        const Window dialog = AwaitDialog(title);
        AskForHelp(dialog, dialog, section);
        Close(dialog);
    }

    static void Close(Window dialog)
    {
        dialog.Close();
        ASSERT_SOON(!dialog.Exists());
    }

    std::optional<Program> m_yk;
    Window m_main;
    Window m_list;
};

TEST_F(DialogHelp, EachDialogLeadsToItsSection)
{
    // The first column is the entry to select before the command is given. It is ".." where the
    // command does not depend on a file.
    const struct {
        const char* file;
        UINT command;
        const char *title, *section;
    } dialogs[] = {
        {"a.txt", ID_FILES_COPY, "Copy", "Copy"},
        {"a.txt", ID_FILES_MOVE, "Move", "Move and rename"},
        {"a.txt", ID_FILES_DELETE, "Delete", "Delete"},
        {"a.txt", ID_FILES_MAKE_DIRECTORY, "Make Directory", "Make directory"},
        {"a.txt", ID_FILES_ATTRIBUTES, "Attributes", "Attributes"},
        {"a.txt", ID_FILES_PACK, "Pack", "Pack"},
        {"c.zip", ID_FILES_EXTRACT, "Extract", "Extract"},
        {"a.txt", ID_FILES_SPLIT_MERGE, "Split File", "Split a file"},
        {"..", ID_COMMANDS_SYNCHRONIZE, "Synchronize", "Synchronize directories"},
        {"..", ID_COMMANDS_COMPARE_FILES, "Compare Files", "Compare files"},
        {"..", ID_COMMANDS_FIND_FILES, "Find Files", "Find files"},
        {"..", ID_DISK_CLEANUP, "Cleanup", "Cleanup"},
        {"..", ID_DISK_LABEL, "Volume Label", "Volume label"},
        {"..", ID_COMMANDS_EDITORS, "Editors", kFirstPage},
    };
    for (const auto& [file, command, title, section] : dialogs) {
        // The dialog before has to be gone and the panel active again before the next command is
        // sent.
        ASSERT_SOON(m_list.HasFocus());
        m_list.Select(file);
        m_main.Command(command);
        AskAndClose(title, section);
    }

    ASSERT_SOON(m_list.HasFocus());
    m_list.Select("b.unknown");
    PressKeys("Enter");
    AskAndClose("Open With", kFirstPage);

    ASSERT_SOON(m_list.HasFocus());
    m_main.Command(ID_COMMANDS_USER_MENU);
    // "Insert..." opens a second dialog on top of the first, so the two are closed from the inside
    // out.
    AwaitDialog("User Menu").Item("Insert...").Click();
    AskAndClose("Menu Entry", "User menu");
    AskAndClose("User Menu", "User menu");

    m_main.Command(ID_COMMANDS_FILE_TYPES);
    AwaitDialog("File Types").Item("New...").Click();
    AskAndClose("Association", "File types: an association");
    AskAndClose("File Types", "File types");

    // The header and footer belong to the editor, so the file still selected, b.unknown, is opened
    // first.
    m_main.Command(ID_FILES_EDIT);
    m_main.Command(ID_EDITOR_HEADER_FOOTER);
    AskAndClose("Header and Footer", "Header and footer");
}

TEST_F(DialogHelp, ADialogWithPagesLeadsToTheSectionOfThePageShown)
{
    // The sections stand in the order in which Ctrl+Tab walks the pages, starting with the page
    // shown first.
    const struct {
        UINT command;
        const char* title;
        std::vector<const char*> sections;
    } sheets[] = {
        {ID_COMMANDS_CONFIGURATION,
         "Configuration",
         {"Configuration: General", "Configuration: Screen", "Configuration: Colour", kFirstPage}},
        {ID_PANEL_FILTER, "Filter", {"Filters: names", "Filters: text", "Filters: dates and sizes", "Filters"}},
    };
    for (const auto& [command, title, sections] : sheets) {
        ASSERT_SOON(m_list.HasFocus());
        m_main.Command(command);
        const Window sheet = AwaitDialog(title);
        for (const char* section : sections) {
            // Each page is a child dialog, and #32770 is the class of dialogs. It is looked up
            // anew in every round, because Ctrl+Tab hides the one used before.
            const Window page = sheet.Descendants("#32770").at(0);
            AskForHelp(sheet, page, section);
            PressKeys("Ctrl+Tab");
            // Waits until the old page is hidden, or the next round could take it for the new one.
            ASSERT_SOON(!page.IsVisible() && !sheet.Descendants("#32770").empty());
        }
        Close(sheet);
    }
}

} // namespace
