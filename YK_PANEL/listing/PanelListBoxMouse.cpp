// The mouse. The list box's own tracking is left out: it would carry the cursor off the item that is to be dragged.

#include "listing/PanelListBox.h"

#include "frame/MainWnd.h"
#include "framework/ScopedValue.h"
#include "listing/PanelContextMenu.h"
#include "obj/Registry.h"

namespace {

bool RightButtonMarks()
{
    return AfxGetRegistry()->mode.selectMouseButton == RightButtonPurpose::Marks;
}

} // namespace

void CPanelListBox::OnLButtonDown(UINT keys, CPoint point)
{
    SetFocus();
    m_dragOrigin.reset();
    // Read before MoveCursorTo, since a Shift click toggles from here to the clicked row: with the
    // cursor on 3, a click on 6 toggles 3, 4, 5 and 6.
    const int previous = GetCurSel();
    const int clicked = ItemFromPoint(point);
    if (clicked == kNone)
        return;

    // While this is set, UpdateDirInfoPane merely notes that the pane is due, so a long count does
    // not hold up the press. CatchUpDirInfoPane does the work later.
    const ScopedValue pressing(m_handlingPress, true);
    MoveCursorTo(clicked);
    if (keys & MK_CONTROL) {
        ToggleMarkUnderCursor();
    } else if (keys & MK_SHIFT) {
        ToggleMarks(previous, clicked);
    } else {
        SetCapture();
        m_dragOrigin = point;
    }
}

void CPanelListBox::OnLButtonUp()
{
    EndClick();
    CatchUpDirInfoPane();
}

void CPanelListBox::CatchUpDirInfoPane()
{
    if (m_dirInfoIsDue)
        UpdateDirInfoPane();
}

void CPanelListBox::EndClick()
{
    m_dragOrigin.reset();
    if (HasCapture())
        ReleaseCapture();
}

void CPanelListBox::OnLButtonDoubleClick(UINT keys, CPoint point)
{
    OnLButtonDown(keys, point);
    // The press just replayed may have captured the mouse and armed a drag; both are undone before
    // the item is executed.
    EndClick();
    if (ItemFromPoint(point) != kNone)
        ExecuteUnderCursor();
}

void CPanelListBox::OnRButtonDown(UINT, CPoint point)
{
    SetFocus();
    // Forgetting the last item lets a new press toggle the same one again.
    m_sweptItem = kNone;
    SweepWithRightButton(point);
}

void CPanelListBox::OnRButtonUp(UINT, CPoint point)
{
    m_sweptItem = kNone;
    if (!RightButtonMarks())
        ShowContextMenu(point);
    CatchUpDirInfoPane();
}

void CPanelListBox::OnMouseMove(UINT keys, CPoint point)
{
    if (keys & MK_RBUTTON)
        return SweepWithRightButton(point);
    if (!m_dragOrigin || !(keys & MK_LBUTTON))
        return;
    if (IsDragDistance(point - *m_dragOrigin)) {
        // Without this the next move with the button down would find the origin still set and
        // start another drag.
        EndClick();
        DragOut();
        CatchUpDirInfoPane();
    }
}

void CPanelListBox::SweepWithRightButton(CPoint point)
{
    const int item = ItemFromPoint(point);
    // Moves within one item must not toggle it over and over. A sweep over 2, 3 and back to 2
    // toggles 2 twice, which leaves it as it was.
    if (item == kNone || item == m_sweptItem)
        return;
    const ScopedValue pressing(m_handlingPress, true);
    m_sweptItem = item;
    MoveCursorTo(item);
    if (RightButtonMarks())
        ToggleMarkUnderCursor();
}

void CPanelListBox::ShowContextMenu(CPoint point)
{
    const CYkPathNode* current = GetNodeUnderCursor();
    if (!current || current->Object()->IsParentEntry())
        return;
    if (!m_listing.IsMarked(GetCurSel())) {
        // ClearMarks does not repaint by itself; the toggle after it does so for both steps.
        m_listing.ClearMarks();
        ToggleMarkUnderCursor();
    }
    const CMenu menu = BuildPanelContextMenu(CountSelectedItems(CountDepth::Marks).marked);
    TrackContextMenu(menu, ClientToScreen(point), *GetYKMainWnd());
}
