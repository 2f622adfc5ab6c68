// The go-to-directory command of a file panel.

#include "listing/PanelView.h"
#include "tree/TreeDialogs.h"

void CYkPanelView::OnGoToDirectory()
{
    if (!m_list.IsFilePanel() || !m_list.GetPanelNode())
        return;
    const HWND window = m_hWnd;
    const auto directory = CTreeGotoDlg(m_list.GetPanelPath(), *this).Ask();
    // The pane may have closed while the dialog ran.
    if (auto* view = FromHandle<CYkPanelView>(window); view && directory)
        view->m_list.GoToItem(*directory, "..");
}
