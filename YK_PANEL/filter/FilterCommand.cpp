// The filter command of a list pane.

#include "filter/FilterDlg.h"
#include "listing/PanelView.h"

void CYkPanelView::OnFilter()
{
    CFilterDlg dialog(*this, CFilterDlg::Mode::Filters, CFilterDlg::kUnnamed, &m_list.GetFilter());
    if (dialog.DoModal() == IDOK)
        m_list.SetFilter(dialog.GetFilter(), dialog.GetIndex() != CFilterDlg::kNoFilter);
    else
        m_list.Refresh(false);
}
