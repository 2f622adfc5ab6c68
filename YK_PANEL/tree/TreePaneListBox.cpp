/*
 * Turns mouse input into drags and drops. A press on an item notes its point, a move beyond the
 * drag distance starts `DragOut`, and a release forgets the point. Drops arrive through
 * WM_DROPFILES or the drop target and meet in `DropFiles`, which stores them and posts a command,
 * for whose handler they are kept. Keys are offered to the pane before the list sees them.
 */
#include "tree/TreePaneListBox.h"

#include "framework/MessageMap.h"
#include "framework/ScopedValue.h"
#include "listing/PaneKeys.h"
#include "obj/ObjectManager.h"

const MessageMap& CTreePaneListBox::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CTreePaneListBox>(CTreeListBox::GetMessageMap())
                                      .On<WM_CHAR>(&CTreePaneListBox::OnKeyMessage)
                                      .On<WM_KEYDOWN>(&CTreePaneListBox::OnKeyMessage)
                                      .On<WM_KEYUP>(&CTreePaneListBox::OnKeyMessage)
                                      .On<WM_SYSCHAR>(&CTreePaneListBox::OnKeyMessage)
                                      .On<WM_SYSKEYDOWN>(&CTreePaneListBox::OnKeyMessage)
                                      .On<WM_SYSKEYUP>(&CTreePaneListBox::OnKeyMessage)
                                      .On<WM_LBUTTONDOWN>(&CTreePaneListBox::OnLButtonDown)
                                      .On<WM_LBUTTONUP>(&CTreePaneListBox::OnLButtonUp)
                                      .On<WM_MOUSEMOVE>(&CTreePaneListBox::OnMouseMove)
                                      .On<WM_DROPFILES>(&CTreePaneListBox::OnDropFiles)
                                      .On<WM_DESTROY>(&CTreePaneListBox::OnDestroy);
    return map;
}

bool CTreePaneListBox::Create()
{
    if (!CTreeListBox::Create(m_view))
        return false;
    DragAcceptFiles(*this, true);
    m_dropTarget.emplace(*this, std::bind_front(&CTreePaneListBox::DropFiles, this));
    return true;
}

void CTreePaneListBox::OnDestroy()
{
    // The drop target is given up while the window still exists.
    m_dropTarget.reset();
    Default();
}

NodeRef CTreePaneListBox::GetSelectedDirectory() const
{
    const CTreeNode* selected = GetNode(GetCurSel());
    if (!selected)
        return {};
    NodeRef node = GetObjectManager()->AddNewObject(selected->GetItemPath(), PathMode::Existing, NodeKind::Any);
    // A file that now bears the name does not count as the directory either.
    return node && !node->Object()->IsFile() ? std::move(node) : NodeRef();
}

void CTreePaneListBox::OnKeyMessage()
{
    if (!TakePaneKey(m_view, GetCurrentMessage()))
        Default();
}

void CTreePaneListBox::OnLButtonDown(UINT, CPoint point)
{
    Default();
    m_dragOrigin = ItemFromPoint(point) == kNone ? std::nullopt : std::optional(point);
}

void CTreePaneListBox::OnLButtonUp()
{
    m_dragOrigin.reset();
    Default();
}

void CTreePaneListBox::OnMouseMove(UINT keys, CPoint point)
{
    // With a drag pending, moves short of the drag distance are swallowed, so the list does not
    // shift its selection.
    if (!m_dragOrigin || !(keys & MK_LBUTTON)) {
        Default();
    } else if (IsDragDistance(point - *m_dragOrigin)) {
        DragOut();
    }
}

void CTreePaneListBox::DragOut()
{
    // Held until the drag is over, so that `IsDragging` is already true if the release below makes
    // the list notify its parent.
    const ScopedValue dragging(m_draggedItem, GetCurSel());
    // This ends the list box's own tracking, in which the selection would follow the mouse.
    SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(m_dragOrigin->x, m_dragOrigin->y));
    // The release has cleared `m_dragOrigin` through `OnLButtonUp`, so no second drag starts from
    // the same press.
    if (GetSelectedDirectory())
        DragFiles({GetNode(GetCurSel())->GetItemPath()});
}

void CTreePaneListBox::OnDropFiles(HDROP drop)
{
    const UniqueHandle<HDROP, ::DragFinish> owner(drop);
    CPoint point;
    DragQueryPoint(drop, &point);
    DropFiles(GetDroppedPaths(drop), point);
}

void CTreePaneListBox::DropFiles(const std::vector<CString>& paths, CPoint point)
{
    const int pointed = ItemFromPoint(point);
    // A drop that hits no item goes to the selected directory.
    const int item = pointed == kNone ? GetCurSel() : pointed;
    // A drag that ends where it began was a click that slipped.
    if (item == kNone || item == m_draggedItem)
        return;
    Choose(item);
    DroppedFiles dropped{FindDroppedObjects(paths), GetNode(item)->GetItemPath()};
    if (dropped.sources.IsEmpty())
        return;
    m_dropped = std::move(dropped);
    SetForegroundWindow(GetTopLevel());
    // Posted rather than sent, so the drop itself can end before the command runs.
    m_view.PostCommand(ID_FILES_COPY_DROPPED);
}
