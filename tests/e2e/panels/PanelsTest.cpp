#include "framework/RegKey.h"
#include "resources/Commands.h"
#include "resources/PanelIds.h"
#include "support/Dialogs.h"
#include "support/Files.h"
#include "support/Input.h"
#include "support/Linux.h"
#include "support/Program.h"
#include "support/Wait.h"

#include <gmock/gmock.h>
#include <optional>

namespace {

constexpr const char* kModeKey = "Software\\Ostrevan\\Yarrek Kovist\\yk\\settings\\mode";

/// Works the panel that has the focus when the program starts.
class Panels : public testing::Test {
protected:
    Panels()
    {
        WriteTestFile("one\\file.txt");
        WriteTestFile("two\\deep\\first.txt");
        WriteTestFile("two\\deep\\second.txt");
        WriteTestFile("alpha.txt", "1");
        WriteTestFile("beta.txt", "22");
        WriteTestFile("better.txt", "4444");
    }

    void Start()
    {
        m_yk.emplace("yk.exe");
        m_yk->MainWindow();
        ASSERT_SOON(FocusedWindow().Id() == IDC_PANEL_LIST);
        m_list = FocusedWindow();
    }

    void Quit()
    {
        ExpectMessageBox("", IDYES);
        PressKeys("F10");
        EXPECT_EQ(m_yk->WaitForExit(), 0u);
    }

    Window Pane() const { return GetParent(GetParent(m_list)); }
    std::string Status() const { return Pane().Item(ID_VIEW_PANE_STATUS_BAR).Items().front(); }

    /// The pane's title without the test's folder, and the name under the cursor.
    std::string Place() const
    {
        CString title = Pane().Text();
        title.Replace(ToUpper(TestFolder()), "");
        const std::vector<std::string> items = m_list.Items();
        const auto cursor = static_cast<size_t>(m_list.Selection());
        return title.Str() + '>' + (cursor < items.size() ? items[cursor] : "");
    }

    POINT PointOf(int item) const
    {
        const auto height = static_cast<int>(m_list.Send(LB_GETITEMHEIGHT));
        return {height, item * height + height / 2};
    }

    std::optional<Program> m_yk;
    Window m_list;
};

TEST_F(Panels, WalksDownAndUpAndStartsAgainWhereItWasLeft)
{
    Start();
    PressKeys("Down Down Enter");
    EXPECT_SOON_EQ(Place(), "\\TWO>..");
    DoubleClickAt(m_list, PointOf(1));
    EXPECT_SOON_EQ(Place(), "\\TWO\\DEEP>..");
    PressKeys("End");
    EXPECT_SOON_EQ(Place(), "\\TWO\\DEEP>second.txt");
    Quit();

    WriteTestFile("two\\deep\\added.txt");
    Start();
    EXPECT_SOON_EQ(Place(), "\\TWO\\DEEP>second.txt");
    PressKeys("Home Enter");
    EXPECT_SOON_EQ(Place(), "\\TWO>deep");
    PressKeys("Ctrl+PageUp");
    EXPECT_SOON_EQ(Place(), ">two");
}

TEST_F(Panels, MarksByKeyAndMouse)
{
    Start();
    PressKeys("Insert Insert Down Insert");
    EXPECT_SOON_EQ(Status(), "1 bytes in 1 file and 1 directory selected");
    PressKeys("Multiply");
    EXPECT_SOON_EQ(Status(), "6 bytes in 2 files and 0 directories selected");
    {
        const HeldKeys shift("Shift");
        ClickAt(m_list, PointOf(0));
        EXPECT_SOON_EQ(Status(), "5 bytes in 2 files and 2 directories selected");
    }
    {
        const HeldKeys control("Ctrl");
        ClickAt(m_list, PointOf(2));
        EXPECT_SOON_EQ(Status(), "5 bytes in 2 files and 1 directory selected");
    }
    RightClickAt(m_list, PointOf(5));
    EXPECT_SOON_EQ(Status(), "1 bytes in 1 file and 1 directory selected");
}

TEST_F(Panels, SearchesForANameWithTheKeysOfEachMode)
{
    const struct {
        const char *first, *more;
    } modes[] = {{"Ctrl+Alt+B", "E X T"}, {"Alt+B", "Alt+E Alt+X T"}, {"B", "E X T"}};
    for (DWORD mode = 0; mode < std::size(modes); ++mode) {
        SCOPED_TRACE(modes[mode].first);
        CRegKey::Create(HKEY_CURRENT_USER, kModeKey).WriteDword("ALT Key Purpose", mode);
        Start();
        PressKeys("Home");
        PressKeys(modes[mode].first);
        ASSERT_SOON(FocusedWindow().Id() == IDC_QUICK_SEARCH_TEXT);
        const Window field = FocusedWindow();
        PressKeys(modes[mode].more);
        EXPECT_SOON_EQ(field.Text(), "bet");
        EXPECT_SOON_EQ(Place(), ">beta.txt");
        PressKeys("Ctrl+Enter");
        EXPECT_SOON_EQ(Place(), ">better.txt");
        PressKeys("Up");
        EXPECT_SOON_EQ(Place(), ">beta.txt");
        EXPECT_SOON(!field.Exists() && m_list.HasFocus());

        if (mode < 2) {
            TypeText("dir");
            EXPECT_SOON(FocusedWindow().Text().ends_with(">dir"));
        } else {
            TypeText("two");
            EXPECT_SOON_EQ(Place(), ">two");
            PressKeys("Enter");
            EXPECT_SOON_EQ(Place(), "\\TWO>..");
        }
        Quit();
    }
}

TEST_F(Panels, LeavesADirectoryThatWasDeletedFromOutside)
{
    Start();
    PressKeys("Down Enter");
    EXPECT_SOON_EQ(Place(), "\\ONE>..");
    Linux("rm -r one");
    PressKeys("Ctrl+R");
    EXPECT_SOON_EQ(Pane().Text(), "C:\\");
    EXPECT_THAT(m_list.Items(), testing::Contains("windows"));
}

} // namespace
