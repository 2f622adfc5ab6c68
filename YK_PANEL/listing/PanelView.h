#pragma once

#include "listing/ListPaneView.h"
#include "listing/PanelListBox.h"
#include "listing/QuickSearchDlg.h"

/// The view of a file panel and of the found-files and selection panes: a border round the list, to which it passes
/// the panel interface and the commands that concern the list.
class YK_PANEL_API CYkPanelView : public CListPaneView {
public:
    /// The list of a view, if that is the view of a list pane.
    static CPanelListBox* ListOf(CView* view);

    /// Goes to the current directory of a drive. A found-files or selection pane gives way to a file panel for that.
    void ChangeDrive(char letter);

    CUnknownObject* GetActiveObject() override { return GetObjectUnderCursor(); }
    void Update(bool refill) override;
    void SetItemHeight() override { m_list.ApplyViewFont(); }
    void Refresh(bool keepTop) override { m_list.Refresh(keepTop); }
    void CompleteName(UINT character) override { m_quickSearch.Start(character); }
    void RedrawItem(int index) override { m_list.RedrawItem(index); }
    int GetCurSel() override { return m_list.GetCurSel(); }
    SelectionCounts CountSelectedItems(CountDepth depth = CountDepth::Marks) override;
    COperationArray GetSelectedList() override { return m_list.GetListing().GetSelectedList(); }
    CString GetPanelPath() override { return m_list.GetPanelPath(); }
    CYkPathNode* GetPanelNode() override { return m_list.GetPanelNode(); }
    void AddObjectUnderCursorToSelectedList() override { m_list.ToggleMarkUnderCursor(); }
    CUnknownObject* GetObjectUnderCursor() override;
    void UpDateFocusList(const char* name) override { m_list.UpDateFocusList(name); }
    void GoToItem(const char* path, const char* name) override;
    void UpdatePanel() override;

protected:
    const MessageMap& GetMessageMap() const override;
    void OnInitialUpdate() override;
    void OnUpdate(CView*, LPARAM) override { Update(true); }
    void OnActivateView(bool activate, CView* activated, CView* deactivated) override;
    WindowRef GetListWindow() const override { return m_list.GetSafeHwnd(); }

private:
    // PanelView.cpp
    void LayOutList();

    // operations/PanelViewOperations.cpp
    void OnAttributes();
    void OnSplitOrMerge();
    void OnSynchronize();

    // PanelViewCommands.cpp
    void OnSort(UINT command);
    void OnUpdateSort(CCmdUI& ui);
    void OnInvertMarks();
    void OnCompareDirectories();
    void OnGoUp();
    void OnGoToRoot();
    void OnToggleRemote();
    void OnInsertName();
    void OnView();

    // filter/FilterCommand.cpp
    void OnFilter();

    // tree/GoToCommand.cpp
    void OnGoToDirectory();

    // dialogs/PanelViewDialogs.cpp
    void OnSelectGroup(UINT command);
    void OnChangeDrive();

    CPanelListBox m_list{*this};
    CQuickSearchDlg m_quickSearch{m_list, std::bind_front(&CPanelListBox::SeekPrefix, &m_list)};
};
