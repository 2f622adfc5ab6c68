#pragma once

#include "frame/YKDocument.h"
#include "listing/ListPaneView.h"
#include "tree/DirectoryTree.h"
#include "tree/TreePaneListBox.h"

class CPanelListBox;

/// The document of the tree pane, which keeps nothing in it.
class YK_PANEL_API CYKTreeDoc : public CYKDocument {};

/// The tree pane. It follows the file panel beside it, and leads that wherever the user selects. To the other panes
/// and to the commands, its selected directory is the object under the cursor.
class YK_PANEL_API CYKTreeView : public CListPaneView {
public:
    CTreePaneListBox& GetListBox() { return m_list; }

    CUnknownObject* GetActiveObject() override { return GetObjectUnderCursor(); }
    void Update(bool refill) override;
    void Refresh(bool keepTop) override;
    void CompleteName(UINT character) override { m_list.QuickSearch(character); }
    void RedrawItem(int index) override { m_list.RedrawItem(index); }
    int GetCurSel() override { return m_list.IsWindow() ? m_list.GetCurSel() : CControl::kNone; }
    SelectionCounts CountSelectedItems(CountDepth depth = CountDepth::Marks) override;
    COperationArray GetSelectedList() override;
    CString GetPanelPath() override { return m_tree.GetSelectedPath(); }
    CUnknownObject* GetObjectUnderCursor() override;
    /// Selects the next directory whose name starts with `start`.
    void GoToItem(const char* start, const char*) override { m_list.FindByPrefix(start, false); }
    void UpdatePanel() override { Update(false); }

protected:
    const MessageMap& GetMessageMap() const override;
    void OnInitialUpdate() override;
    void OnActivateView(bool activate, CView* activated, CView* deactivated) override;
    WindowRef GetListWindow() const override { return m_list.GetSafeHwnd(); }

private:
    CPanelListBox* GetNeighbourPanel() const;
    void ShowSelection();
    void MakeCurrent();
    void LayOutList();
    void OnFocus();
    void OnListNotification();
    void OnSelectionChanged();
    void OnGoToDirectory();
    void OnRescan();
    void OnCopyDropped();

    CTreePaneListBox m_list{*this};
    CDirectoryTree m_tree{m_list};
    /// Keeps the object that `GetObjectUnderCursor` answered last.
    NodeRef m_cursorNode;
};
