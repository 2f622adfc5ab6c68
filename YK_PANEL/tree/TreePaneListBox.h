#pragma once

#include "frame/YKView.h"
#include "framework/DragDrop.h"
#include "listing/DragData.h"
#include "tree/TreeListBox.h"

/// The list inside the tree pane: it has the keys of every pane, lets its directories be dragged and takes files.
class YK_PANEL_API CTreePaneListBox : public CTreeListBox {
public:
    explicit CTreePaneListBox(CYKView& view) : CTreeListBox(TreeMode::Pane), m_view(view) {}

    bool Create();
    /// Empty when nothing is selected, and when the directory is gone: the tree may be older than the drive.
    NodeRef GetSelectedDirectory() const;

    bool IsDragging() const { return m_draggedItem != kNone; }
    /// Offers files to the directory at a point of the client area, which is selected.
    void DropFiles(const std::vector<CString>& paths, CPoint point);
    /// For the handler of ID_FILES_COPY_DROPPED, which a drop posts to the view.
    std::optional<DroppedFiles> TakeDroppedFiles() { return std::exchange(m_dropped, std::nullopt); }

protected:
    const MessageMap& GetMessageMap() const override;

private:
    void OnKeyMessage();
    void OnLButtonDown(UINT keys, CPoint point);
    void OnLButtonUp();
    void OnMouseMove(UINT keys, CPoint point);
    void DragOut();
    void OnDropFiles(HDROP drop);
    void OnDestroy();

    CYKView& m_view;
    /// Where the left button went down, while that may still become a drag.
    std::optional<CPoint> m_dragOrigin;
    /// The item on which the list's own drag began, while that lasts.
    int m_draggedItem = kNone;
    std::optional<CFileDropTarget> m_dropTarget;
    std::optional<DroppedFiles> m_dropped;
};
