#pragma once

#include "tree/DirectoryTree.h"

/// A dialog in which a directory is chosen from its drive's tree.
class YK_PANEL_API CTreeDlg : public CDialog {
public:
    /// The chosen directory; nothing after Cancel.
    std::optional<CString> Ask();

    bool PreTranslateMessage(MSG& message) override;

protected:
    /// The tree gets the room above the control that shows the selected path.
    CTreeDlg(UINT templateId, UINT pathId, CString start, HWND parent);

    const MessageMap& GetMessageMap() const override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void ShowSelection();

    UINT m_pathId;
    CString m_path;
    CTreeListBox m_list;
    CDirectoryTree m_tree{m_list};
};

/// What the browse buttons open, on the text of their field.
class YK_PANEL_API CTreeBrowseDlg : public CTreeDlg {
public:
    CTreeBrowseDlg(const CString& typed, HWND parent);
};

/// Asks where a pane is to go.
class YK_PANEL_API CTreeGotoDlg : public CTreeDlg {
public:
    CTreeGotoDlg(const CString& start, HWND parent);
};
