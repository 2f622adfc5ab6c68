// The commands of a pane's frame with which the user sets the program up.

#include "listing/PanelFrame.h"

#include "config/ConfigurationSheetDlg.h"
#include "config/FileTypesDlg.h"
#include "config/UserMenuDlg.h"
#include "frame/MainWnd.h"
#include "frame/YKView.h"

namespace {

/// Hidden panes too, or they would come back in the old font.
void RenewPaneFonts(const CPaneGrid& grid)
{
    for (const CYKPaneInfo& cell : grid.Cells()) {
        if (auto* view = cell.IsEmpty() ? nullptr : dynamic_cast<CYKView*>(cell.GetFrame()->GetActiveView())) {
            // The view's controls use the old font until they have been given the new one.
            const CFont old = std::exchange(view->GetViewFont(), CFont(AfxGetRegistry()->fonts.panel));
            view->SetItemHeight();
        }
    }
}

} // namespace

void CYkFrame::OnConfiguration()
{
    const HWND window = m_hWnd;
    if (CConfigurationSheetDlg(IDS_CONFIGURATION, *this).DoModal() != IDOK)
        return;
    // This pane may have closed while the sheet ran; the main window has not.
    CYKMainWnd* main = GetYKMainWnd();
    if (!main)
        return;
    RenewPaneFonts(main->GetGrid());
    auto* frame = FromHandle<CYkFrame>(window);
    if (CYKView* view = frame ? frame->GetPanelView() : main->GetActivePanelView()) {
        view->Refresh(false);
        if (CYKView* neighbour = view->GetNextView())
            neighbour->Refresh(false);
    }
    main->RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void CYkFrame::OnUserMenu()
{
    ShowUserMenu(CUserMenu());
}

void CYkFrame::OnFileTypes()
{
    CFileTypesDlg(*this).DoModal();
}
