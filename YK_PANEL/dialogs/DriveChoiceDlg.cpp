/*
 * Offers the upper-case first letter of each drive text in a combo box, and on OK keeps the chosen
 * letter so that it outlives the dialog's controls.
 */
#include "dialogs/DriveChoiceDlg.h"

#include "resources/PanelDialogIds.h"

CDriveChoiceDlg::CDriveChoiceDlg(std::vector<CString> drives, HWND parent)
    : CYKDialog(IDD_DRIVE_CHOICE, parent), m_drives(std::move(drives))
{
}

bool CDriveChoiceDlg::OnInitDialog()
{
    m_combo.SubclassDlgItem(IDC_DRIVE_CHOICE, *this);
    for (const CString& drive : m_drives)
        m_combo.AddString(ToUpper(drive.Left(1)));
    m_combo.SetCurSel(0);
    return true;
}

void CDriveChoiceDlg::OnOK()
{
    m_letter = m_combo.GetText(m_combo.GetCurSel())[0];
    EndDialog(IDOK);
}
