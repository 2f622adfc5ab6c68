#include "listing/PanelFrame.h"
#include "search/CleanupDlg.h"
#include "search/FindFilesDlg.h"

void CYkFrame::OnFindFiles()
{
    // The dialog may put another pane in this one's place, so nothing may follow it here.
    CFindFilesDlg(GetPanelView()).DoModal();
}

void CYkFrame::OnCleanup()
{
    CCleanupDlg().DoModal();
}
