#pragma once

#include "tree/TreeDrawInfo.h"
#include "tree/TreeSearchDlg.h"

/// The lines of a directory tree. Each item points to its node, and every node whose ancestors are all expanded has
/// an item, depth first. A plain letter starts the quick search.
class YK_PANEL_API CTreeListBox : public CListBox {
public:
    explicit CTreeListBox(TreeMode mode = TreeMode::Dialog);

    bool Create(HWND parent);
    /// Takes up the font and the colours anew.
    void LoadColors();
    /// Shows a tree, which stays the caller's.
    void FillList(CTreeNode& root);
    /// Expands or collapses a node that has an item.
    void Toggle(CTreeNode& node);

    /// Null for an index that has no item.
    CTreeNode* GetNode(int index) const { return GetItemDataPtr<CTreeNode>(index); }
    /// Expands the branches that hide the node. The parent is not notified.
    void Select(CTreeNode& node);
    /// Selects the first name with this start, from the selected item on or from the next, as the user would.
    bool FindByPrefix(const CString& text, bool fromNext);
    void QuickSearch(UINT character) { m_quickSearch.Start(character); }
    void RedrawItem(int index) const;

protected:
    const MessageMap& GetMessageMap() const override;
    void DrawItem(const DRAWITEMSTRUCT& item) override;

    /// Selects an item and notifies the parent.
    void Choose(int index) const;

private:
    /// A pane's list takes the font of the settings, a dialog's that of its dialog.
    void SetListFont();
    int IndexOf(const CTreeNode& node) const;
    void InsertBranch(const CTreeNode& node, int index) const;
    void Reveal(const CTreeNode& node);
    void OnDoubleClick();
    void OnFocusChange();

    TreeMode m_mode;
    CTreeDrawInfo m_look;
    CTreeSearchDlg m_quickSearch;
};
