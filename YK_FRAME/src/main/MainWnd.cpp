// The main window's life: creation, its place on the screen, the timer and closing.

#include "frame/MainWnd.h"

#include "bars/TabBar.h"
#include "bars/YKToolBar.h"
#include "drives/DriveCombo.h"
#include "frame/ButtonBar.h"
#include "grid/ClientWnd.h"
#include "obj/HostApp.h"
#include "resources/Commands.h"
#include "resources/FrameIds.h"

#include <algorithm>

namespace {

constexpr UINT_PTR kTimerId = 1;
constexpr UINT kTimerInterval = 100;

// The column of the pane that was active when the window was closed.
constexpr const char* kSection = "Settings";
constexpr const char* kActiveColumnEntry = "Col";

} // namespace

CYKMainWnd* GetYKMainWnd()
{
    return dynamic_cast<CYKMainWnd*>(AfxGetMainWnd());
}

CYKMainWnd::CYKMainWnd()
    : m_grid(*this, AfxGetRegistry()->window.paneKinds), m_clientWnd(std::make_unique<CYKClientWnd>(*this)),
      m_buttonBar(std::make_unique<CYKButtonBar>()), m_tabBar(std::make_unique<CYKTabBar>(*this)),
      m_toolBar(std::make_unique<CYKToolBar>()), m_driveCombo(std::make_unique<CYKDriveCombo>())
{
}

CYKMainWnd::~CYKMainWnd() = default;

bool CYKMainWnd::PreCreateWindow(CREATESTRUCT& creation)
{
    if (const WindowSettings& stored = AfxGetRegistry()->window; stored.cmdShow == SW_SHOWNORMAL) {
        creation.x = stored.x;
        creation.y = stored.y;
        creation.cx = stored.width;
        creation.cy = stored.height;
    }
    return CMDIFrameWnd::PreCreateWindow(creation);
}

bool CYKMainWnd::CreateClient()
{
    return CreateClientWindow(*m_clientWnd);
}

int CYKMainWnd::OnCreate(CREATESTRUCT& creation)
{
    if (CMDIFrameWnd::OnCreate(creation) == kCreateFailed || !CreateBars() || !SetTimer(kTimerId, kTimerInterval))
        return kCreateFailed;
    // A pane that a command replaced under a dialog would be gone when the dialog's handler goes on.
    RefuseQueuedCommandsWhileDisabled();
    return 0;
}

void CYKMainWnd::InitialActivate()
{
    const int column = AfxGetApp()->GetProfileInt(kSection, kActiveColumnEntry, kRightColumn) & 1;
    if (const CYKPaneInfo& top = m_grid.At(column, kTopRow); top.IsVisible())
        top.GetFrame()->ActivateFrame();
}

void CYKMainWnd::OnUpdateFrameTitle()
{
    if (const CYKPaneInfo* cell = GetActiveCell())
        SetWindowText(LoadText(cell->GetColumn() == kLeftColumn ? IDS_TITLE_LEFT : IDS_TITLE_RIGHT));
}

void CYKMainWnd::OnSize(UINT type, CSize client)
{
    CMDIFrameWnd::OnSize(type, client);
    AfxGetRegistry()->window.cmdShow = type == SIZE_MAXIMIZED   ? SW_SHOWMAXIMIZED
                                       : type == SIZE_MINIMIZED ? SW_SHOWMINIMIZED
                                                                : SW_SHOWNORMAL;
    StorePlacement();
}

void CYKMainWnd::OnMove()
{
    Default();
    StorePlacement();
}

void CYKMainWnd::StorePlacement() const
{
    WindowSettings& stored = AfxGetRegistry()->window;
    stored.placement.length = sizeof stored.placement;
    GetWindowPlacement(*this, &stored.placement);

    // The window is asked, not the setting: it is moved to its parking place before it hears that it is minimised.
    if (IsIconic())
        return;
    const CRect rect = GetWindowRect();
    stored.x = rect.left;
    stored.y = rect.top;
    stored.width = rect.Width();
    stored.height = rect.Height();
}

void CYKMainWnd::OnTimer()
{
    if (m_linkMode)
        PollLink();
    m_statusBar.UpdateClock();
    SetButtonBar();
    RereadAfterEndedCommands();
}

/// The cable link asks for a reread when it closes, and may do so under any dialog; a pane that shows the other PC
/// would go on listing what it can no longer reach.
void CYKMainWnd::OnRefusedCommand(HWND target, UINT id)
{
    if (id == ID_PANEL_REREAD && std::ranges::find(m_heldRereads, target) == m_heldRereads.end())
        m_heldRereads.push_back(target);
}

void CYKMainWnd::OnEnable(bool enabled)
{
    Default();
    if (!enabled)
        return;
    for (const HWND target : std::exchange(m_heldRereads, {}))
        WindowRef(target).PostCommand(ID_PANEL_REREAD);
}

void CYKMainWnd::OnClose()
{
    if (AfxGetRegistry()->confirmations.exit && AfxMessageBox(IDS_CONFIRM_EXIT, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    StoreActiveColumn();
    CMDIFrameWnd::OnClose();
}

void CYKMainWnd::OnEndSession(bool ending)
{
    if (!ending)
        return;
    StoreActiveColumn();
    CMDIFrameWnd::OnEndSession(ending);
    // Windows may end the process as soon as this returns, before the settings would store themselves.
    AfxGetRegistry()->StoreSettings(false);
}

void CYKMainWnd::StoreActiveColumn() const
{
    if (const CYKPaneInfo* cell = GetActiveCell())
        AfxGetApp()->WriteProfileInt(kSection, kActiveColumnEntry, cell->GetColumn());
}

void CYKMainWnd::OnDestroy()
{
    KillTimer(kTimerId);
    if (m_linkMode)
        ToggleTimer();
    AfxGetRegistry()->window.splitters = {m_splitters.ColumnSplit(), m_splitters.RowSplit(kLeftColumn),
                                          m_splitters.RightColumnStart(), m_splitters.RowSplit(kRightColumn)};
    Default();
}
