// Dragging files out of the list, and dropping them on it.

#include "listing/PanelListBox.h"

#include "frame/MainWnd.h"
#include "framework/ScopedValue.h"

namespace {

/// Whether other programs can reach what lies in a directory.
bool IsOnDisk(const CYkPathNode& directory)
{
    const obType type = directory.Object()->Type();
    return !directory.IsClient() && (type == obType::Directory || type == obType::Disk);
}

/// None if one of them has none.
std::vector<CString> FullNamesOf(const COperationArray& nodes)
{
    std::vector<CString> paths;
    for (const NodeHold& node : nodes) {
        paths.push_back(node->GetFullName());
        if (paths.back().IsEmpty())
            return {};
    }
    return paths;
}

} // namespace

void CPanelListBox::DragOut()
{
    if (!IsFilePanel() || !m_directory || !IsOnDisk(*m_directory))
        return;
    const std::vector<CString> paths = FullNamesOf(m_listing.GetOperands(GetCurSel()));
    if (paths.empty())
        return;

    const ScopedValue dragging(m_draggedItem, GetCurSel());
    DragFiles(paths);
}

void CPanelListBox::OnDropFiles(HDROP drop)
{
    const UniqueHandle<HDROP, ::DragFinish> owner(drop);
    CPoint point;
    DragQueryPoint(drop, &point);
    DropFiles(GetDroppedPaths(drop), point);
}

void CPanelListBox::DropFiles(const std::vector<CString>& paths, CPoint point)
{
    const int item = ItemFromPoint(point);
    MoveCursorTo(item);
    const CYkPathNode* current = GetNodeUnderCursor();
    const bool ownDrag = m_draggedItem != kNone;
    // A drag that ends where it began was a click that slipped.
    if (ownDrag && (!current || current->Object()->IsFile() || GetCurSel() == m_draggedItem))
        return;

    DroppedFiles dropped;
    dropped.sources = FindDroppedObjects(paths);
    if (dropped.sources.IsEmpty())
        return;
    const bool onDirectory =
        item != kNone && current && !current->Object()->IsFile() && !current->Object()->IsParentEntry();
    dropped.destination = onDirectory ? current->GetDisplayPath() : GetPanelPath();

    m_dropped = std::move(dropped);
    SetForegroundWindow(GetTopLevel());
    m_view.GetPaneFrame()->PostCommand(ID_FILES_COPY_DROPPED);
}
