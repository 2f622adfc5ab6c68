/*
 * Opens the application's dialogs inside the test process and checks which section of the guide
 * they ask for. NotingApp turns the topic number into a section title and keeps it in a list that
 * AskForHelp empties, fills by three requests and compares. ExpectHelp and expectPages just
 * arrange what is done to a dialog once it appears, so they come before the Run that opens it.
 * Where one dialog opens another, both are arranged before that one Run.
 */
#include "frame/MainWnd.h"
#include "host/FileManagerApp.h"
#include "host/guide/GuideText.h"
#include "resources/Commands.h"
#include "support/AppTest.h"
#include "support/Input.h"
#include "support/Linux.h"

#include <gmock/gmock.h>

namespace {

// Title of the section for dialogs without one of their own, such as Editors and Open With.
constexpr const char* kFirstPage = "Yarrek Kovist";

/// The real file manager, except that it notes the guide's section instead of showing it.
class NotingApp : public CFileManagerApp {
public:
    void WinHelp(const char*, UINT, ULONG_PTR topic) override
    {
        const std::vector<GuideSection> guide = LoadGuide();
        sections.push_back(guide.at(FindGuideSection(guide, static_cast<unsigned>(topic))).title);
    }

    // Static, so that the fixture's static helpers reach it without the application object.
    static inline std::vector<std::string> sections;
};

class DialogHelp : public AppTest<NotingApp> {
protected:
    static void Run(UINT command)
    {
        GetYKMainWnd()->SendCommand(command);
        PumpMessages();
    }

    /// By F1, by the button and by a right click on `page`.
    static void AskForHelp(Window dialog, Window page, const char* section)
    {
        NotingApp::sections.clear();
        PressKeys("F1");
        dialog.Item("Help").Click();
        // The key waits for the menu's loop.
        PostMessage(page, WM_CHAR, 'h', 0);
        // Coordinates of -1 are how Windows marks a menu asked for by keyboard. Send returns after
        // the menu has closed, which is why the key had to be posted first.
        page.Send(WM_CONTEXTMENU, 0, MAKELPARAM(-1, -1));
        PumpMessages();
        EXPECT_THAT(NotingApp::sections, testing::ElementsAre(section, section, section));
    }

    /// `button` opens a further dialog before this one is closed.
    static void ExpectHelp(const char* title, const char* section, const char* button = nullptr)
    {
        // Captures by value, since the handler runs later, when ExpectHelp has returned.
        ExpectDialog(title, [=](Window dialog) {
            AskForHelp(dialog, dialog, section);
            if (button)
                dialog.Item(button).Click();
            dialog.Close();
        });
    }
};

TEST_F(DialogHelp, EachDialogLeadsToItsSection)
{
    WriteTestFile("a.txt", "some text");
    WriteTestFile("b.unknown");
    Linux("zip -q c.zip a.txt");
    // The files were made behind the panel's back, and Select below needs them in the list.
    Run(ID_PANEL_REREAD);
    const Window list = GetFocus();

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
        list.Select(file);
        ExpectHelp(title, section);
        Run(command);
    }

    list.Select("b.unknown");
    ExpectHelp("Open With", kFirstPage);
    list.Send(WM_KEYDOWN, VK_RETURN);

    // "Insert..." opens the Menu Entry dialog while the user menu is still open, so one command
    // serves both expectations.
    ExpectHelp("User Menu", "User menu", "Insert...");
    ExpectHelp("Menu Entry", "User menu");
    Run(ID_COMMANDS_USER_MENU);

    ExpectHelp("File Types", "File types", "New...");
    ExpectHelp("Association", "File types: an association");
    Run(ID_COMMANDS_FILE_TYPES);

    // The header dialog belongs to the editor, which is therefore opened first, here on b.unknown.
    Run(ID_FILES_EDIT);
    ExpectHelp("Header and Footer", "Header and footer");
    Run(ID_EDITOR_HEADER_FOOTER);
}

TEST_F(DialogHelp, ADialogWithPagesLeadsToTheSectionOfThePageShown)
{
    const auto expectPages = [](const char* title, const std::vector<const char*>& sections) {
        ExpectDialog(title, [=](Window sheet) {
            for (const char* section : sections) {
                // The page is looked up anew for each section, because Ctrl+Tab brings a different
                // one to the front.
                AskForHelp(sheet, sheet.Descendants("#32770").at(0), section);
                PressKeys("Ctrl+Tab");
            }
            sheet.Close();
        });
    };
    expectPages("Configuration",
                {"Configuration: General", "Configuration: Screen", "Configuration: Colour", kFirstPage});
    Run(ID_COMMANDS_CONFIGURATION);
    expectPages("Filter", {"Filters: names", "Filters: text", "Filters: dates and sizes", "Filters"});
    Run(ID_PANEL_FILTER);
}

} // namespace
