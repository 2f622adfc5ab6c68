/*
 * Tests the main window as a whole: dragging its splitters with the mouse, resizing and minimising
 * it, and storing its settings when it closes or Windows shuts down. Mouse positions are those of
 * the area that holds the panes, and the outcome is read from the frames' rectangles and the
 * stored settings.
 */
#include "support/TestPanes.h"

using MainWnd = TestPanes;

TEST_F(MainWnd, ASplitterIsDraggedAndCentredByADoubleClick)
{
    const int middle = Main().GetSplitters().ColumnSplit();
    // Grabbed one pixel inside and dropped at 151, the splitter starts at 150; it is 3 wide, so
    // the right frame starts at 153.
    DragMouse(Client(), {middle + 1, 100}, Client(), {151, 120});
    EXPECT_EQ(Frame(kLeftColumn).GetRectInParent().right, 150);
    EXPECT_EQ(Frame(kRightColumn).GetRectInParent().left, 153);
    EXPECT_TRUE(Panel(kRightColumn).HasFocus());

    DoubleClickAt(Client(), {151, 100});
    EXPECT_NEAR(Frame(kLeftColumn).GetRectInParent().right, middle, 1);
}

TEST_F(MainWnd, AHiddenColumnIsPulledInFromTheEdge)
{
    // Both columns are shown, so the command leaves only the active one. The other is then pulled
    // in from just outside the left edge.
    Run(ID_WINDOW_TWO_PANELS);
    DragMouse(Client(), {-1, 100}, Client(), {201, 100});
    EXPECT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Frame(kLeftColumn).GetRectInParent().right, 200);
}

TEST_F(MainWnd, TheBottomPaneIsPulledUpByTheStatusBarsEdge)
{
    PutCursorOn(kLeftColumn, "a.txt");
    const int bottom = Main().GetMDIClient().GetClientRect().bottom;
    const CPoint onScreen = Main().GetMDIClient().ClientToScreen(CPoint(100, bottom - 2));
    SetCursorPos(onScreen.x, onScreen.y);
    // The capture is taken only while messages are handled, so the test waits for it before it
    // presses the button.
    ASSERT_SOON(GetCapture() == Client());
    DragMouse(Client(), {100, bottom - 1}, Client(), {100, 151});
    ASSERT_TRUE(Cell(kLeftColumn, kBottomRow).Shows(ID_PANEL_EDIT));
    EXPECT_EQ(Frame(kLeftColumn, kBottomRow).GetRectInParent().top, 153);
}

TEST_F(MainWnd, MinimisingKeepsTheLayoutAndTheStoredRectangle)
{
    const CRect rect(30, 40, 630, 490);
    Main().MoveWindow(rect);
    PumpMessages();
    const CRect pane = Frame(kRightColumn).GetRectInParent();
    Main().ShowWindow(SW_MINIMIZE);
    // A layout while minimised must not squeeze the panes or overwrite the stored rectangle, which
    // still holds 600 by 450 at (30, 40).
    Main().RecalcLayout();

    const WindowSettings& stored = AfxGetRegistry()->window;
    EXPECT_EQ(stored.cmdShow, SW_SHOWMINIMIZED);
    EXPECT_EQ(CRect(CPoint(stored.x, stored.y), CSize(stored.width, stored.height)), rect);
    EXPECT_EQ(Frame(kRightColumn).GetRectInParent(), pane);
}

TEST_F(MainWnd, GrowsWhenABarLeavesThePanesTooLittle)
{
    Main().MoveWindow(CRect(0, 0, 500, 50));
    Run(ID_VIEW_TOOLBAR);
    EXPECT_GE(Main().GetMDIClient().GetClientRect().Height(), CSplitterLayout::kMinimumClientSize);
    EXPECT_EQ(Frame(kRightColumn).GetRectInParent().BottomRight(), Main().GetMDIClient().GetClientRect().BottomRight());
}

TEST_F(MainWnd, ClosesOnlyOnYesAndThenStoresTheActiveColumn)
{
    Run(ID_WINDOW_OTHER_PANE);
    ExpectMessageBox("quit", IDNO);
    Main().SendMessage(WM_CLOSE);
    // The default of -1 shows that nothing has been stored after No.
    EXPECT_EQ(m_app.GetProfileInt("Settings", "Col", -1), -1);

    // The handle is fetched before the window closes, because afterwards the main window can no
    // longer be asked for it.
    const Window window = Main().GetSafeHwnd();
    ExpectMessageBox("quit", IDYES);
    Main().SendMessage(WM_CLOSE);
    EXPECT_FALSE(window.Exists());
    EXPECT_EQ(m_app.GetProfileInt("Settings", "Col", -1), kLeftColumn);
}

TEST_F(MainWnd, StoresItsSettingsWhenWindowsShutsDown)
{
    Run(ID_LEFT_TREE);
    // TRUE says that the session is really ending. No question is expected here, so the settings
    // must be stored without the one that closing asks.
    Main().SendMessage(WM_ENDSESSION, TRUE);
    EXPECT_EQ(m_app.GetProfileInt("Settings", "Col", -1), kLeftColumn);
    EXPECT_EQ(m_app.GetProfileInt("settings\\windows", "Type 00", 0), ID_PANEL_TREE);
}

TEST_F(MainWnd, AColumnWhoseEditorWasClosedComesBackAsAPanel)
{
    PutCursorOn(kRightColumn, "a.txt");
    // The editor replaces the panel, closing it empties the column, and the toggle has to fill it
    // again. It does so with a panel, not with another editor.
    for (const UINT command : {ID_PANEL_EDIT, ID_FILE_CLOSE, ID_WINDOW_TOGGLE_RIGHT})
        Run(command);
    EXPECT_THAT(Shown(), testing::ElementsAre(ID_PANEL_BRIEFPANEL, ID_PANEL_BRIEFPANEL));
}
