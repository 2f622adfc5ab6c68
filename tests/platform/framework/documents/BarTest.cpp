/*
 * Tests the status bar, dialog bar and toolbar around the MDI client area of the main window. The
 * fixture creates them in a fixed order, which decides how they are stacked, and gives the frame a
 * known size. The tests then follow commands from the bars along the route, which ends up in
 * script.log, and compare rectangles after resizing, hiding and docking.
 */
#include "Notes.h"
#include "framework/DialogBar.h"
#include "framework/StatusBar.h"
#include "framework/ToolBar.h"

using testing::ElementsAre;

namespace {

// Toolbar and status bar share this message shape: the index goes in wParam and a pointer to the
// rectangle in lParam.
CRect RectOf(WindowRef bar, UINT question, int index)
{
    CRect rect;
    bar.SendMessage(question, index, &rect);
    return rect;
}

class Bars : public NotesTest {
protected:
    static constexpr UINT kSecondBar = 200;
    static constexpr UINT kButtons[] = {ID_SEPARATOR, ID_ROUTED, ID_NOBODYS, ID_SWITCHED};
    static constexpr UINT kPanes[] = {ID_SEPARATOR, ID_SEPARATOR, ID_INDICATOR_CAPS};

    void SetUp() override
    {
        NotesTest::SetUp();
        // The bars need m_main, so the base SetUp comes first. The status bar is created before
        // the dialog bar and therefore lies below it, at the very edge.
        ASSERT_TRUE(m_status.Create(*m_main));
        m_status.SetIndicators(kPanes);
        ASSERT_TRUE(m_dialog.Create(*m_main, IDD_BAR, kSecondBar, CBRS_BOTTOM));
        ASSERT_TRUE(m_tools.Create(*m_main));
        ASSERT_TRUE(m_tools.LoadButtons(IDB_BUTTONS, kButtons));
        ASSERT_TRUE(Open());
        m_main->MoveWindow({0, 0, 900, 500});
        m_main->RecalcLayout();
    }

    /// The windows fill the frame, in this order from the top.
    void ExpectStack(std::initializer_list<WindowRef> windows) const
    {
        const CRect client = m_main->GetClientRect();
        int top = 0;
        for (const WindowRef window : windows) {
            const CRect rect = window.GetRectInParent();
            // A window must begin at the left edge where the one before it ended and reach the
            // right edge. Its bottom is its own and becomes the next top, so a gap or an overlap
            // shows at the next window.
            EXPECT_TRUE(rect == CRect(0, top, client.right, rect.bottom)) << "window " << window.GetDlgCtrlID();
            EXPECT_GT(rect.Height(), 0);
            top = rect.bottom;
        }
        EXPECT_EQ(top, client.bottom);
    }

    CStatusBar m_status;
    CDialogBar m_dialog;
    CToolBar m_tools;
};

TEST_F(Bars, TheFirstBarLiesOutermostAndThePaneTakesTheRest)
{
    const WindowRef pane = m_main->GetMDIClient();
    ExpectStack({m_tools, pane, m_dialog, m_status});
    m_main->MoveWindow({0, 0, 400, 300});
    ExpectStack({m_tools, pane, m_dialog, m_status});

    m_main->SendCommand(ID_VIEW_STATUS_BAR);
    // The hidden bar gives up its space: the remaining three have to reach the bottom of the frame
    // again.
    ExpectStack({m_tools, pane, m_dialog});
    EXPECT_EQ(m_main->GetCommandState(ID_VIEW_STATUS_BAR).Checked(), false);
    EXPECT_EQ(m_main->GetCommandState(ID_VIEW_TOOLBAR).Checked(), true);

    m_tools.Dock(CBRS_BOTTOM);
    // The toolbar was created last, so at the bottom it lies inside the dialog bar, next to the
    // pane.
    ExpectStack({pane, m_tools, m_dialog});
}

TEST_F(Bars, ButtonsFollowTheRouteInIdleTime)
{
    // Button states are refreshed in idle time, so they are read after this call.
    m_app.OnIdle();
    EXPECT_EQ(m_tools.SendMessage(TB_GETSTATE, ID_ROUTED), TBSTATE_ENABLED);
    EXPECT_EQ(m_tools.SendMessage(TB_GETSTATE, ID_NOBODYS), 0);
    EXPECT_EQ(m_tools.SendMessage(TB_GETSTATE, ID_SWITCHED), TBSTATE_ENABLED | TBSTATE_CHECKED);
    EXPECT_TRUE(m_dialog.GetDlgItem(ID_ROUTED).IsWindowEnabled());
    EXPECT_FALSE(m_dialog.GetDlgItem(ID_NOBODYS).IsWindowEnabled());

    // The message is sent as a click would send it, without looking at the button's own state. The
    // second one comes before any idle update, so the command has to be refused by asking for its
    // state again.
    const auto clickSwitched = [&] { m_main->SendMessage(WM_COMMAND, ID_SWITCHED, m_tools.GetSafeHwnd()); };
    clickSwitched();
    script.switchedOn = false;
    clickSwitched();
    EXPECT_THAT(script.log, ElementsAre("switched"));
}

TEST_F(Bars, AControlInTheToolbarReachesTheRouteOnce)
{
    // Slot 0 was a separator; it becomes a gap 120 wide in which a control can be placed.
    m_tools.ReserveSlot(0, ID_ROUTED, 120);
    EXPECT_EQ(RectOf(m_tools, TB_GETITEMRECT, 0).Width(), 120);
    CWnd button;
    ASSERT_TRUE(button.Create(WC_BUTTON, "", WS_VISIBLE, RectOf(m_tools, TB_GETITEMRECT, 0), m_tools, ID_ROUTED));
    m_tools.SendMessage(WM_COMMAND, ID_ROUTED, button.GetSafeHwnd());
    // The notification goes to the toolbar, which has to hand it on. Finding no name twice shows
    // that it was not routed a second time.
    EXPECT_THAT(script.log, ElementsAre("view", "document", "frame", "app", "main"));
}

TEST_F(Bars, TheStatusLineExplainsMenuItemsAndItsFirstPaneStretches)
{
    m_main->SendMessage(WM_MENUSELECT, MAKEWPARAM(ID_ROUTED, MF_HILITE), GetMenu(*m_main));
    EXPECT_EQ(m_status.GetWindowText(), "Takes the route");
    // Flags of 0xFFFF without a menu tell that the menu was closed, which brings back the idle
    // text.
    m_main->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF));
    EXPECT_EQ(m_status.GetWindowText(), "Ready");

    m_status.SetPaneInfo(1, ID_SEPARATOR, SBPS_NORMAL, 100);
    m_main->MoveWindow({0, 0, 400, 300});
    // Pane 1 keeps its 100 when the frame shrinks to 400, so the first pane has to give way. The
    // last pane still ends at the right edge.
    EXPECT_GE(RectOf(m_status, SB_GETRECT, 1).Width(), 100);
    EXPECT_EQ(RectOf(m_status, SB_GETRECT, 2).right, m_status.GetClientRect().right);
    // There are three panes, so index 3 is one past the end.
    EXPECT_FALSE(m_status.SetPaneText(3, "no such pane"));
}

} // namespace
