/*
 * Checks what the application sets up at its start and how it serves commands for its panels.
 * StartUp empties the usual SetUp and leaves the start to Start, because the profile has to be
 * written before it is read.
 */
#include "support/TestPanes.h"

#include <set>

using testing::ElementsAre;

namespace {

/// Tests write the profile first, and then start the application.
class StartUp : public TestPanes {
protected:
    void SetUp() override {}
    void Start() { TestPanes::SetUp(); }
};

TEST_F(StartUp, OpensBothTopPanesAndFallsBackToTheBriefPanel)
{
    m_app.WriteProfileInt("settings\\windows", "Type 00", ID_PANEL_TREE);
    // An editor is not brought back, so the second pane becomes a brief panel.
    m_app.WriteProfileInt("settings\\windows", "Type 01", ID_PANEL_EDIT);
    m_app.WriteProfileInt("Settings", "Col", 0);
    Start();
    EXPECT_THAT(Shown(), ElementsAre(ID_PANEL_TREE, ID_PANEL_BRIEFPANEL));
    EXPECT_TRUE(Panel(0).HasFocus());
}

TEST_F(StartUp, LoadsWhatTheLibrariesTakeFromIt)
{
    Start();
    // Starts with the arrow: an insertion fails for a splitter cursor that equals the arrow or an
    // earlier one.
    std::set<HCURSOR> cursors = {LoadCursor(nullptr, IDC_ARROW)};
    for (int which = 0; which < static_cast<int>(SplitterCursor::Count); ++which)
        EXPECT_TRUE(cursors.insert(m_app.GetSplitterCursor(static_cast<SplitterCursor>(which))).second);
    EXPECT_GT(m_app.GetTabMenu().GetMenuItemCount(), 0);
    WNDCLASS richEdit;
    EXPECT_TRUE(GetClassInfo(nullptr, "RICHEDIT", &richEdit));
}

using HostCommands = TestPanes;

TEST_F(HostCommands, ServeThePanelsContextMenu)
{
    EXPECT_EQ(Main().GetCommandState(ID_FILES_PROPERTIES).Enabled(), false);
    PutCursorOn(1, "a.txt");
    EXPECT_EQ(Main().GetCommandState(ID_FILES_PROPERTIES).Enabled(), true);
    Main().SendCommand(ID_FILES_RENAME);
    EXPECT_THAT(Panel(1).commands, ElementsAre(ID_FILES_MOVE));
}

} // namespace
