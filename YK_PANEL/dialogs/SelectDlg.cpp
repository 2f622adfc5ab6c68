/*
 * Marks or unmarks the names of a list that match a typed pattern; the mode given at construction
 * also picks the texts. An empty pattern changes nothing.
 */
#include "dialogs/SelectDlg.h"

#include "resources/PanelDialogIds.h"

namespace {

/// Once in a run the dialog offers all files; from then on, the pattern used last.
bool isFirstUse = true;

} // namespace

CSelectDlg::CSelectDlg(CPanelListBox& list, MarkMode mode) : CYKDialog(IDD_SELECT, list), m_list(list), m_mode(mode) {}

bool CSelectDlg::OnInitDialog()
{
    if (m_mode == MarkMode::Unmark) {
        SetWindowText(LoadText(IDS_UNSELECT_TITLE));
        SetDlgItemText(IDC_SELECT_PROMPT, LoadText(IDS_UNSELECT_PROMPT));
    }
    AddHistory(IDC_SELECT_PATTERN, "MRU\\Select");
    // The flag is shared by all instances and cleared as the dialog opens, so a cancelled first
    // use counts too.
    if (std::exchange(isFirstUse, false)) {
        constexpr const char* kAllFiles = "*.*";
        const WindowRef combo = GetDlgItem(IDC_SELECT_PATTERN);
        // Without such an entry the search gives -1, which clears the selection; the text is then
        // set regardless.
        combo.SendMessage(CB_SETCURSEL, combo.SendMessage(CB_FINDSTRINGEXACT, CControl::kNone, kAllFiles));
        combo.SetWindowText(kAllFiles);
    }
    return true;
}

void CSelectDlg::OnOK()
{
    if (const CString pattern = GetDlgItemText(IDC_SELECT_PATTERN); !pattern.IsEmpty())
        m_list.SelectByWildcard(pattern, m_mode);
    EndDialog(IDOK);
}
