/*
 * Opens files in a viewer window of its own and in the quick view pane, and checks what is shown,
 * what happens to the files and how the windows close. The fixture writes a folder with a long
 * text and a short file beside it, then starts the program and waits for the focus in the panel.
 * The tests steer by keys, which go to whatever has the focus, so they wait for the right window
 * before typing into it.
 */
#include "framework/StandardIds.h"
#include "resources/Commands.h"
#include "resources/PanelIds.h"
#include "support/Files.h"
#include "support/Input.h"
#include "support/Program.h"
#include "support/Wait.h"
#include "viewer/ViewerInterface.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace {

class Viewing : public testing::Test {
protected:
    void SetUp() override
    {
        WriteTestFile("folder\\long text.txt", m_longText);
        WriteTestFile("short.txt", "short");
        m_yk.emplace("yk.exe");
        m_main = m_yk->MainWindow();
        ASSERT_SOON(FocusedWindow().Id() == IDC_PANEL_LIST);
    }

    /// The offset of the first byte shown, as the vertical bar has it.
    static LRESULT TopOf(Window viewer) { return viewer.Descendants(WC_SCROLLBAR).at(0).Send(SBM_GETPOS); }

    // Each byte is a line of its own, so a byte offset equals a line number: three times down and
    // once up gives 2.
    const std::string m_longText = std::string(1000, '\n');
    std::optional<Program> m_yk;
    Window m_main;
};

TEST_F(Viewing, F3StartsTheViewerWhichHoldsNeitherTheFileNorItsFolder)
{
    PressKeys("Down Enter Down F3");
    const Window frame = WaitForWindow("long text.txt - ");
    const Window viewer = frame.Descendants(kQuickView.windowClass).at(0);
    ASSERT_SOON(viewer.HasFocus());
    PressKeys("Down Down Down Up");
    EXPECT_SOON_EQ(TopOf(viewer), 2);

    // Takes the panel out of the folder, which is then removed while the viewer is still open. The
    // file must go at the first try; the folder may take several.
    m_main.Command(ID_PANEL_GO_UP);
    EXPECT_TRUE(DeleteFile(TestPath("folder\\long text.txt").c_str()));
    EXPECT_SOON(RemoveDirectory(TestPath("folder").c_str()));
    PressKeys("Esc");
    EXPECT_SOON(!frame.Exists());
}

TEST_F(Viewing, TheQuickViewFollowsTheCursorAndNeverSaves)
{
    PressKeys("End Ctrl+Q");
    ASSERT_SOON(!m_main.Descendants(kQuickView.windowClass).empty());
    const Window viewer = m_main.Descendants(kQuickView.windowClass).front();
    const Window pane = GetParent(viewer);
    // The pane's title has to end with the name, and a display window has to exist for a file but
    // not for a folder.
    const auto shows = [&](std::string_view name, bool asFile) {
        return pane.Text().ends_with(name) && viewer.Descendants(kQuickView.displayClass).empty() != asFile;
    };
    EXPECT_SOON(shows("short.txt", true));
    PressKeys("Up");
    EXPECT_SOON(shows("folder", false));
    PressKeys("Enter Down");
    EXPECT_SOON(shows("long text.txt", true));

    PressKeys("Tab");
    ASSERT_SOON(viewer.HasFocus());
    PressKeys("Down");
    EXPECT_SOON_EQ(TopOf(viewer), 1);
    m_main.Send(WM_COMMAND, ID_FILE_SAVE);
    EXPECT_EQ(ReadTestFile("folder\\long text.txt"), m_longText);

    PressKeys("Ctrl+Q");
    EXPECT_SOON(!viewer.Exists());
}

TEST_F(Viewing, ShiftF3OutsideAListShowsTheNamedFile)
{
    PressKeys("Ctrl+L Tab Shift+F3");
    WaitForWindow("Open");
    ASSERT_SOON(FocusedWindow().ClassName() == "Edit");
    TypeText("short.txt");
    PressKeys("Enter");
    ASSERT_SOON(!m_main.Descendants(kQuickView.windowClass).empty());
    EXPECT_SOON(Window(GetParent(m_main.Descendants(kQuickView.windowClass).front())).Text().ends_with("short.txt"));
}

TEST_F(Viewing, F4InTheInformationPaneWritesTheDescriptionThatThePaneThenShows)
{
    PressKeys("Ctrl+L Tab F4");
    // F4 creates dirinfo and opens an editor on it. Typing has to wait for both.
    ASSERT_SOON(TestPathExists("dirinfo") && !m_main.Descendants("RICHEDIT").empty());
    TypeText("notes");
    PressKeys("Ctrl+S Esc");
    // Closed once the pane shows the text. A moment without a text view proves nothing: the view gets a new window
    // when it loads its file.
    EXPECT_SOON(std::ranges::count(m_main.Descendants("Edit"), "notes", &Window::Text) == 1);
    EXPECT_TRUE(m_main.Descendants("RICHEDIT").empty());
    EXPECT_EQ(ReadTestFile("dirinfo"), "notes");
}

} // namespace
