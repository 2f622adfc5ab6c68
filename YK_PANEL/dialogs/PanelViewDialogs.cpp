// The commands of a list pane that open one of the small dialogs.

#include "listing/PanelView.h"

#include "dialogs/ChangeDriveDlg.h"
#include "dialogs/SelectDlg.h"
#include "frame/YKFrameWnd.h"

void CYkPanelView::OnSelectGroup(UINT command)
{
    CSelectDlg(m_list, command == ID_PANEL_SELECT_GROUP ? MarkMode::Mark : MarkMode::Unmark).DoModal();
}

void CYkPanelView::OnChangeDrive()
{
    const CYKPaneInfo* cell = GetPaneFrame()->GetPaneInfo();
    const auto column = cell ? std::optional(cell->GetColumn()) : std::nullopt;
    const HWND window = m_hWnd;
    const int answer = CChangeDriveDlg(*this, column, GetPanelPath()).DoModal();
    // The pane may have closed while the dialog ran.
    auto* view = FromHandle<CYkPanelView>(window);
    if (view && answer >= 'A' && answer <= 'Z')
        view->ChangeDrive(static_cast<char>(answer));
}
