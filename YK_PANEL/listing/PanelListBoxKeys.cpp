// The keyboard.

#include "listing/PanelListBox.h"

#include "listing/PaneKeys.h"
#include "obj/Registry.h"

void CPanelListBox::OnKeyMessage()
{
    if (!TakePaneKey(m_view, GetCurrentMessage()))
        Default();
}

void CPanelListBox::OnKeyDown(UINT key)
{
    // Keys that TakePaneKey accepts come first, and such a key neither executes nor marks anything
    // here.
    if (TakePaneKey(m_view, GetCurrentMessage()))
        return;
    if (key == VK_RETURN) {
        ExecuteUnderCursor();
    } else if (key == VK_INSERT) {
        OnInsertKey();
    } else {
        // The list box acts on the key inside Default, so comparing the cursor before and after
        // shows whether OnCursorMoved is due.
        const int before = GetCurSel();
        Default();
        if (GetCurSel() != before)
            OnCursorMoved();
    }
}

void CPanelListBox::OnInsertKey()
{
    // Marking comes before moving, so the mark falls on the row the cursor leaves.
    ToggleMarkUnderCursor();
    if (AfxGetRegistry()->panel.insertMovesDown)
        MoveCursorTo(GetCurSel() + 1);
}

void CPanelListBox::ExecuteUnderCursor()
{
    if (CYkPathNode* current = GetNodeUnderCursor())
        Execute(*current);
}
