// The listing's marks, as the window and the panes round it show them.

#include "listing/PanelListBox.h"

#include "frame/YKFrameWnd.h"

void CPanelListBox::ToggleMarkUnderCursor()
{
    ToggleMarks(GetCurSel(), GetCurSel());
}

/// Both ends included, in the order from the one to the other.
void CPanelListBox::ToggleMarks(int from, int to)
{
    const int step = to < from ? -1 : 1;
    for (int row = from; row != to + step; row += step)
        m_listing.SetMarkedExceptParent(row, MarkMode::Toggle);
    OnMarksChanged();
}

void CPanelListBox::SelectByWildcard(const char* masks, MarkMode mode)
{
    m_listing.SelectByWildcard(masks, mode);
    OnMarksChanged();
}

size_t CPanelListBox::CompareDirectories(const CPanelListBox& other)
{
    const size_t marked = m_listing.CompareDirectories(other.m_listing);
    OnMarksChanged();
    return marked;
}

SelectionCounts CPanelListBox::CountSelectedItems(CountDepth depth) const
{
    return m_listing.CountSelectedItems(depth, GetCurSel(), GetActiveFilter());
}

void CPanelListBox::OnMarksChanged()
{
    // The items cover their own background, so nothing flickers.
    Invalidate(false);
    UpdateStatusLine();
    UpdateDirInfoPane();
}

void CPanelListBox::UpdateDirInfoPane()
{
    m_dirInfoIsDue = m_handlingPress;
    CYKView* neighbour = m_view.GetNextView();
    if (m_dirInfoIsDue || !neighbour || neighbour->GetKindOfView() != ID_PANEL_DIRINFO)
        return;
    // Its count may take long, and the user should see meanwhile what is being counted, and where.
    if (const CYKFrameWnd* frame = m_view.GetPaneFrame())
        frame->RedrawWindow(RDW_UPDATENOW | RDW_ALLCHILDREN);
    neighbour->Update(false);
}
