/*
 * Lets the user pick a directory from a tree in a modal dialog. Ask runs it and returns m_path,
 * which holds the starting path at first and the chosen one after OnOK. The list box is created in
 * code, above the label that shows the selected path.
 */
#include "tree/TreeDialogs.h"

#include "framework/Exception.h"
#include "framework/MessageMap.h"
#include "resources/TreeIds.h"
#include "util/FitPath.h"

namespace {

constexpr int kMargin = 7;

} // namespace

CTreeDlg::CTreeDlg(UINT templateId, UINT pathId, CString start, HWND parent)
    : CDialog(templateId, parent), m_pathId(pathId), m_path(std::move(start))
{
}

const MessageMap& CTreeDlg::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CTreeDlg>(CDialog::GetMessageMap())
                                      .Control(LBN_SELCHANGE, IDC_TREE_LIST, &CTreeDlg::ShowSelection)
                                      .Control(LBN_SELCANCEL, IDC_TREE_LIST, &CTreeDlg::ShowSelection);
    return map;
}

std::optional<CString> CTreeDlg::Ask()
{
    return DoModal() == IDOK ? std::optional(m_path) : std::nullopt;
}

bool CTreeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_list.Create(*this))
        throw CResourceException();
    // The list fills the space above the label: if that starts at 200, the list ends at 193.
    const int pathTop = GetDlgItem(m_pathId).GetRectInParent().top;
    // On top, which is first in the tab order.
    m_list.SetWindowPos(HWND_TOP, CRect(kMargin, kMargin, GetClientRect().right - kMargin, pathTop - kMargin), 0);
    m_tree.SelectPath(m_path);
    // Called directly, because SelectPath does not make the list notify its parent.
    ShowSelection();
    m_list.SetFocus();
    return false;
}

void CTreeDlg::ShowSelection()
{
    const CString path = m_tree.GetSelectedPath();
    const WindowRef label = GetDlgItem(m_pathId);
    FitPathInWindow(path, &label);
    GetDlgItem(IDOK).EnableWindow(!path.IsEmpty());
}

// Catches F2 before the list box, which usually has the focus, can receive it. A rescan may change
// the selection, so the label is brought up to date.
bool CTreeDlg::PreTranslateMessage(MSG& message)
{
    if (message.message != WM_KEYDOWN || message.wParam != VK_F2)
        return CDialog::PreTranslateMessage(message);
    m_tree.Rescan();
    ShowSelection();
    return true;
}

void CTreeDlg::OnOK()
{
    m_path = m_tree.GetSelectedPath();
    // With nothing selected the dialog stays open, so Ask does not return an empty path as a
    // choice.
    if (!m_path.IsEmpty())
        EndDialog(IDOK);
}

CTreeBrowseDlg::CTreeBrowseDlg(const CString& typed, HWND parent)
    : CTreeDlg(IDD_TREE_BROWSE, IDC_TREE_BROWSE_PATH, ToUpper(typed), parent)
{
}

CTreeGotoDlg::CTreeGotoDlg(const CString& start, HWND parent)
    : CTreeDlg(IDD_TREE_GO_TO, IDC_TREE_GO_TO_PATH, start, parent)
{
}
