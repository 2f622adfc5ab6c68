// The filter command of a list pane.

#include "filter/FilterDlg.h"
#include "listing/PanelView.h"

void CYkPanelView::OnFilter()
{
    CFilterDlg dialog(*this, CFilterDlg::Mode::Filters, CFilterDlg::kUnnamed, &m_list.GetFilter());
    if (dialog.DoModal() == IDOK) {
        const bool on = dialog.GetIndex() != CFilterDlg::kNoFilter;
        if (on)
            WarnOfUnreadableDate(dialog.GetFilter());
        m_list.SetFilter(dialog.GetFilter(), on);
    } else
        m_list.Refresh(false);
}
