/*
 * Drives the running program on a small drive of two folders and checks that the tree and a named
 * filter act on the panel. The fixture writes the files, starts the program and leaves the focus
 * in a panel that lists the root of E:. From there the tests send keys and commands, and wait
 * until the focus or a list shows that a step took effect before they build on it.
 */
#include "resources/Commands.h"
#include "resources/FilterIds.h"
#include "resources/OperationIds.h"
#include "resources/PanelIds.h"
#include "resources/TreeIds.h"
#include "resources/UtilIds.h"
#include "support/Files.h"
#include "support/Input.h"
#include "support/Linux.h"
#include "support/Program.h"
#include "support/Wait.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using Names = std::vector<std::string>;

/// Starts the file manager and takes its active panel to drive E:, which is the test's folder.
class TreeAndFilter : public testing::Test {
protected:
    void SetUp() override
    {
        WriteTestFile("source\\a.txt");
        WriteTestFile("source\\b.doc");
        WriteTestFile("target\\kept.txt");
        m_main = m_yk.emplace("yk.exe").MainWindow();
        ASSERT_SOON(FocusedWindow().Id() == IDC_PANEL_LIST);
        m_panel = FocusedWindow();
        TypeText("cd E:\\");
        PressKeys("Enter");
        EXPECT_SOON_EQ(m_panel.Items(), Names({"source", "target"}));
        // The click makes sure that the panel, and not the command line, gets the keys of the
        // test.
        ClickAt(m_panel, {5, 5});
        ASSERT_SOON(m_panel.HasFocus());
    }

    /// Chooses a directory in a tree dialog by the first letter of its name.
    static void ChooseInTree(std::string_view title, std::string_view letter)
    {
        // The letter opens the quick search, the first Enter ends it and the second accepts the
        // directory. The waits between them keep a key from reaching the wrong window.
        const Window list = WaitForWindow(title).Item(IDC_TREE_LIST);
        ASSERT_SOON(list.HasFocus());
        PressKeys(letter);
        ASSERT_SOON(FocusedWindow().Id() == IDC_QUICK_SEARCH_TEXT);
        PressKeys("Enter");
        ASSERT_SOON(list.HasFocus());
        PressKeys("Enter");
        ASSERT_SOON(!list.Exists());
    }

    // Declared before m_yk and so destroyed after it: the drive outlasts the program that works on
    // it.
    const TestDrive m_drive{'E'};
    std::optional<Program> m_yk;
    Window m_main;
    Window m_panel;
};

TEST_F(TreeAndFilter, TheTreeLeadsAPanel)
{
    m_main.Command(ID_WINDOW_OTHER_PANE);
    m_main.Command(ID_PANEL_TREE);
    ASSERT_SOON(FocusedWindow().Id() == IDC_TREE_LIST && FocusedWindow().Selection() == 0);
    const Window tree = FocusedWindow();
    PressKeys("Down");
    EXPECT_SOON_EQ(m_panel.Items(), Names({"..", "a.txt", "b.doc"}));
    // The letter searches the tree, from source on to target, and the panel follows while the
    // search is still open; Enter then ends it.
    PressKeys("Ctrl+Alt+T");
    EXPECT_SOON_EQ(m_panel.Items(), Names({"..", "kept.txt"}));
    PressKeys("Enter");
    EXPECT_SOON(tree.HasFocus());

    // The first row is the root. Closing it leaves one item and takes the panel back to the root
    // as well.
    DoubleClickAt(tree, {60, 5});
    EXPECT_SOON_EQ(tree.ItemCount(), 1);
    EXPECT_SOON_EQ(m_panel.Items(), Names({"source", "target"}));
}

TEST_F(TreeAndFilter, ANamedFilterServesAPanelAndACopy)
{
    PressKeys("Alt+F10");
    ChooseInTree("Go to Directory", "S");
    ASSERT_SOON(m_panel.HasFocus() && m_panel.Items() == Names({"..", "a.txt", "b.doc"}));

    PressKeys("Ctrl+F");
    Window filter = WaitForWindow("Filter");
    PressKeys("Ctrl+Shift+Tab");
    ASSERT_SOON(filter.Item(IDC_FILTER_LIST).HasFocus());
    ClickAt(filter.Item(IDC_FILTER_LIST), {5, 5});
    PressKeys("Alt+N");
    TypeText("Texts");
    PressKeys("Ctrl+Tab");
    ASSERT_SOON(filter.Item(IDC_FILTER_INCLUDE).IsVisible());
    filter.Item(IDC_FILTER_INCLUDE).SetText("*.txt");
    PressKeys("Enter");
    EXPECT_SOON_EQ(m_panel.Items(), Names({"..", "a.txt"}));

    PressKeys("Ctrl+F");
    WaitForWindow("Filter");
    PressKeys("Alt+C");
    WaitForWindow("Filter").Item(IDOK).Click();
    // Three items again, the parent entry and both files, so b.doc is held back from the copy by
    // the copy's own filter and not by the panel's.
    ASSERT_SOON(m_panel.HasFocus() && m_panel.ItemCount() == 3);

    PressKeys("Multiply F5");
    const Window copy = WaitForWindow("Copy");
    copy.Item(IDC_DESTINATION).SetText("e:\\");
    copy.Item(IDC_BROWSE).Click();
    ChooseInTree("Browse", "T");
    EXPECT_SOON_EQ(copy.Item(IDC_DESTINATION).Text(), "E:\\target");
    copy.Item(IDC_FILTER_BUTTON).Click();
    filter = WaitForWindow("Filter");
    PressKeys("Ctrl+Shift+Tab");
    ASSERT_SOON(filter.Item(IDC_FILTER_LIST).HasFocus());
    filter.Item(IDC_FILTER_LIST).Select(0);
    filter.Item(IDOK).Click();
    ASSERT_SOON(copy.Item(IDC_FILTER_COMBO).Text() == "Texts");
    copy.Item(IDC_START_COPY).Click();
    EXPECT_SOON(!copy.Exists());
    EXPECT_EQ(ListTestFolder("target"), Names({"a.txt", "kept.txt"}));
}

} // namespace
