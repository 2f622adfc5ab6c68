// The go-to-directory command of a file panel.

#include "listing/PanelView.h"
#include "tree/TreeDialogs.h"

void CYkPanelView::OnGoToDirectory()
{
    if (!m_list.IsFilePanel() || !m_list.GetPanelNode())
        return;
    if (const auto directory = CTreeGotoDlg(m_list.GetPanelPath(), *this).Ask())
        m_list.GoToItem(*directory, "..");
}
