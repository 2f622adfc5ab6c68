/*
 * Reads the label of a volume into the dialog and writes it back on OK if it was changed. A
 * failure to set it is explained and leaves the dialog open for another try.
 */
#include "dialogs/VolumeLabelDlg.h"

#include "framework/Exception.h"
#include "framework/WinApp.h"
#include "resources/DialogIds.h"
#include "resources/PanelDialogIds.h"

namespace {

constexpr int kMaxLabel = 11;

} // namespace

CVolumeLabelDlg::CVolumeLabelDlg(const CString& root, HWND parent) : CYKDialog(IDD_VOLUME_LABEL, parent), m_root(root)
{
}

bool CVolumeLabelDlg::OnInitDialog()
{
    if (char label[MAX_PATH + 1]; GetVolumeInformation(m_root, label, sizeof label, {}, {}, {}, {}, 0))
        m_label = label;
    SetDlgItemText(IDC_VOLUME_LABEL, m_label);
    // The limit holds for typing only; a longer label that was set by the program still shows in
    // full.
    GetDlgItem(IDC_VOLUME_LABEL).SendMessage(EM_LIMITTEXT, kMaxLabel);
    SetDlgItemText(IDC_VOLUME_PROMPT, FormatText(GetDlgItemText(IDC_VOLUME_PROMPT).View(), m_root));
    return true;
}

void CVolumeLabelDlg::OnOK()
{
    // Some file systems have longer labels than can be typed here; such a one must survive a mere look.
    const CString label = GetDlgItemText(IDC_VOLUME_LABEL);
    // A null label makes SetVolumeLabel delete the present one.
    if (label == m_label || SetVolumeLabel(m_root, label.IsEmpty() ? nullptr : label.Left(kMaxLabel).GetString())) {
        EndDialog(IDOK);
        return;
    }
    // The error code is fetched at once, before another system call can replace it.
    const CString reason = SystemErrorText(GetLastError());
    AfxMessageBox(FormatText(IDS_CANNOT_SET_LABEL, m_root, reason));
    GotoDlgCtrl(GetDlgItem(IDC_VOLUME_LABEL));
}
