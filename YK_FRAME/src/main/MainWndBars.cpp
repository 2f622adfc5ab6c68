// The main window's bars, and the commands that show and hide them and the bars of the panes.

#include "frame/MainWnd.h"

#include "bars/TabBar.h"
#include "bars/YKToolBar.h"
#include "drives/DriveCombo.h"
#include "frame/ButtonBar.h"
#include "frame/SearchKeys.h"
#include "frame/YKView.h"
#include "framework/Path.h"
#include "framework/StatusBar.h"
#include "obj/Registry.h"
#include "resources/FrameIds.h"
#include "resources/HostIds.h"

#include <algorithm>

namespace {

// In the order of the bitmap's pictures. The drive combo box takes the first place.
// clang-format off
constexpr UINT kToolBarButtons[] = {
    ID_SEPARATOR,
    ID_SEPARATOR, ID_DISK_MAP_NETWORK_DRIVE, ID_DISK_DISCONNECT_NETWORK_DRIVE,
    ID_SEPARATOR, ID_FILES_COPY, ID_FILES_MOVE, ID_FILES_DELETE,
    ID_SEPARATOR, ID_COMMANDS_FIND_FILES, ID_FILES_VIEW, ID_FILES_EDIT,
    ID_SEPARATOR, ID_FILES_PRINT, ID_APP_ABOUT,
    ID_SEPARATOR, ID_WINDOW_TWO_PANELS, ID_WINDOW_SPLIT_PANEL,
    ID_SEPARATOR, ID_COMMANDS_DOS_PROMPT, ID_COMMANDS_COMPARE_FILES, ID_PANEL_REREAD,
};
// clang-format on
constexpr int kToolBarHeight = 28;
constexpr CSize kDriveComboSize(235, 200); // with the list dropped down

// Ties a menu command to the bar it switches and to the stored setting. The bar's id is kept apart
// because the main status bar and the toolbar go by the framework's ids, not by those of their
// commands. With `inPanes` the bar belongs to the pane frames instead of the main window.
struct BarToggle {
    UINT command;
    UINT barId;
    bool ScreenSettings::*setting;
    bool inPanes = false;
};

constexpr BarToggle kBarToggles[] = {
    {ID_VIEW_TITLE_BAR, ID_VIEW_TITLE_BAR, &ScreenSettings::titleBar, true},
    {ID_VIEW_PANE_STATUS_BAR, ID_VIEW_PANE_STATUS_BAR, &ScreenSettings::panelStatusBar, true},
    {ID_VIEW_TAB_BAR, ID_VIEW_TAB_BAR, &ScreenSettings::tabBar},
    {ID_VIEW_MAIN_STATUS_BAR, AFX_IDW_STATUS_BAR, &ScreenSettings::statusBar},
    {ID_VIEW_DOS_BAR, ID_VIEW_DOS_BAR, &ScreenSettings::dosBar},
    {ID_VIEW_TOOLBAR, AFX_IDW_TOOLBAR, &ScreenSettings::toolBar},
    {ID_VIEW_BUTTON_BAR, ID_VIEW_BUTTON_BAR, &ScreenSettings::buttonBar},
};

const BarToggle& ToggleOf(UINT command)
{
    // The command must be in the table, as the result is used without a check.
    return *std::ranges::find(kBarToggles, command, &BarToggle::command);
}

bool ShowsBar(const CFrameWnd* frame, UINT barId)
{
    // A missing frame and a frame without the bar both count as not shown.
    const CControlBar* bar = frame ? frame->GetControlBar(barId) : nullptr;
    return bar && bar->IsVisible();
}

/// Answers the change that gives another bar the same state, which is `change` itself if the frame lacks the bar.
BarChange ChangeBar(CFrameWnd* frame, UINT barId, BarChange change)
{
    CControlBar* bar = frame ? frame->GetControlBar(barId) : nullptr;
    if (!bar)
        return change;
    // Toggle is settled here against the bar's present state, so that the caller gets a plain Show
    // or Hide to pass on.
    const bool show = change == BarChange::Toggle ? !bar->IsVisible() : change == BarChange::Show;
    frame->ShowControlBar(*bar, show);
    return show ? BarChange::Show : BarChange::Hide;
}

int HeldLayer()
{
    // The first key held wins: with Ctrl and Shift both down the answer is VK_CONTROL. No key
    // gives 0.
    for (const int key : {VK_CONTROL, VK_SHIFT, VK_MENU}) {
        if (IsKeyHeld(key))
            return key;
    }
    return 0;
}

} // namespace

// The stored settings decide which bars start out visible. The chain stops at the first bar that
// fails, and OnCreate then gives up the window.
bool CYKMainWnd::CreateBars()
{
    // From the bottom up.
    const ScreenSettings& screen = AfxGetRegistry()->screen;
    return m_statusBar.Create(*this, screen.statusBar) && m_buttonBar->Create(*this, screen.buttonBar) &&
           m_dosBar.Create(*this, ID_VIEW_DOS_BAR, CBRS_BOTTOM, screen.dosBar) && m_tabBar->Create() && CreateToolBar();
}

bool CYKMainWnd::CreateToolBar()
{
    // The toolbar has to exist before the drive combo box, which is created as its child.
    if (!m_toolBar->Create(*this, AFX_IDW_TOOLBAR, CBRS_TOP, AfxGetRegistry()->screen.toolBar) ||
        !m_toolBar->LoadButtons(IDB_TOOLBAR, kToolBarButtons))
        return false;
    m_toolBar->SetHeight(kToolBarHeight);
    m_toolBar->EnableDocking();
    return m_driveCombo->Create(*m_toolBar, kDriveComboSize.cx, kDriveComboSize.cy, IDC_DRIVE_COMBO, AfxGetStatusFont(),
                                CBS_DROPDOWNLIST | CBS_AUTOHSCROLL | CBS_SORT);
}

// Showing and hiding

void CYKMainWnd::ShowMainControlBar(UINT barId, BarChange change)
{
    ChangeBar(this, barId, change);
}

bool CYKMainWnd::GetMainControlBar(UINT barId) const
{
    return ShowsBar(this, barId);
}

bool CYKMainWnd::IsTabBarVisible() const
{
    return m_tabBar->IsVisible();
}

void CYKMainWnd::ShowFrameControlBar(UINT barId, BarChange change)
{
    const CYKPaneInfo* cell = GetActiveCell();
    if (!cell)
        return;
    // The active pane decides and the top pane of the other column follows. If the toggle hides
    // the bar here, `change` becomes Hide, so the other pane's bar is hidden even if the two
    // differed before. If the active frame lacks the bar, the change goes on as it came.
    change = ChangeBar(cell->GetFrame(), barId, change);
    // Only a visible top pane is reached; bottom panes and hidden ones keep their bars as they
    // are.
    if (const CYKPaneInfo& other = m_grid.At(Other(cell->GetColumn()), kTopRow); other.IsVisible())
        ChangeBar(other.GetFrame(), barId, change);
}

bool CYKMainWnd::GetFrameControlBar(UINT barId) const
{
    // Answers for the active pane alone, so without one the bar counts as hidden.
    return ShowsBar(GetActivePane(), barId);
}

void CYKMainWnd::ChangeScreenSettings(const ScreenSettings& screen)
{
    // The new settings are stored before any bar changes, and the former ones are kept to find the
    // differences.
    const ScreenSettings before = std::exchange(AfxGetRegistry()->screen, screen);
    // Holds back painting while several bars change, so that the window is not redrawn for each.
    // The matching call after the loop must be reached, or the window would stay unpainted.
    SetRedraw(false);
    for (const BarToggle& toggle : kBarToggles) {
        // Bars whose setting is the same are left alone, even if what is on the screen differs
        // from it.
        if (screen.*toggle.setting == before.*toggle.setting)
            continue;
        const BarChange change = screen.*toggle.setting ? BarChange::Show : BarChange::Hide;
        if (toggle.inPanes)
            ShowFrameControlBar(toggle.barId, change);
        else
            ShowMainControlBar(toggle.barId, change);
    }
    SetRedraw(true);
}

bool CYKMainWnd::IsBarShown(UINT command) const
{
    const BarToggle& toggle = ToggleOf(command);
    return toggle.inPanes ? GetFrameControlBar(toggle.barId) : GetMainControlBar(toggle.barId);
}

void CYKMainWnd::OnToggleBar(UINT command)
{
    const BarToggle& toggle = ToggleOf(command);
    if (toggle.inPanes)
        ShowFrameControlBar(toggle.barId, BarChange::Toggle);
    else
        ShowMainControlBar(toggle.barId, BarChange::Toggle);
    // The setting is read back from the bar instead of being inverted, so it records what the
    // toggle really did. If there is no such bar, false is stored.
    AfxGetRegistry()->screen.*toggle.setting = IsBarShown(command);
}

void CYKMainWnd::OnUpdateToggleBar(CCmdUI& ui)
{
    // The check mark follows the bar itself, not the stored setting.
    ui.SetCheck(IsBarShown(ui.Id()));
}

// What the bars show

void CYKMainWnd::SetButtonBar(int layer)
{
    // kHeldKeys stands for whatever modifier is down at this moment; any other value is taken as
    // the layer itself. OnTimer calls this on each tick, so the texts are brought up to date every
    // 100 ms or so.
    m_buttonBar->SetButtonsText(layer == kHeldKeys ? HeldLayer() : layer);
}

void CYKMainWnd::SetTabBarFocus(const CYKFrameWnd& frame)
{
    // The cell's column picks the strip and its kind picks the tab. A frame that is not in the
    // grid changes nothing.
    if (const CYKPaneInfo* cell = m_grid.Find(&frame))
        m_tabBar->GetStrip(cell->GetColumn()).SelectByID(cell->GetIDKind());
}

void CYKMainWnd::SetDosPath(const char* path)
{
    // Both bars are given the same path here, so that they do not disagree about the directory.
    m_dosBar.SetDosPath(path);
    m_driveCombo->ShowPath(path);
}

void CYKMainWnd::OnDriveComboDropDown()
{
    // Filled anew at each opening, so that drives which have come or gone since are taken into
    // account. The current directory is shown after that, once the list has its entries.
    m_driveCombo->FillWithDrives();
    m_driveCombo->ShowPath(CurrentDirectory());
}

void CYKMainWnd::OnDriveComboSelChange()
{
    // An entry that yields no path is ignored, but the focus still leaves the combo box, so that
    // the keyboard does not go on changing the drive.
    if (const CString path = m_driveCombo->GetChosenPath(); !path.IsEmpty())
        GoToDirectory(path);
    SetFocus();
}

void CYKMainWnd::GoToDirectory(const CString& path)
{
    // Without an active panel view there is nothing to move, and the request is dropped.
    if (CYKView* view = GetActivePanelView())
        view->GoToItem(path, "");
}
