// The filter command of a list pane.

#include "filter/FilterDlg.h"
#include "listing/PanelView.h"

void CYkPanelView::OnFilter()
{
    // A copy and a handle: the pane may have closed by the time the dialog ends.
    const CFilter current = m_list.GetFilter();
    const HWND window = m_hWnd;
    CFilterDlg dialog(*this, CFilterDlg::Mode::Filters, CFilterDlg::kUnnamed, &current);
    const bool confirmed = dialog.DoModal() == IDOK;
    auto* view = FromHandle<CYkPanelView>(window);
    if (!view)
        return;
    if (confirmed) {
        const bool on = dialog.GetIndex() != CFilterDlg::kNoFilter;
        if (on)
            WarnOfUnreadableDate(dialog.GetFilter());
        view->m_list.SetFilter(dialog.GetFilter(), on);
    } else
        view->m_list.Refresh(false);
}
