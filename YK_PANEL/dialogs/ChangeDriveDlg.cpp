#include "dialogs/ChangeDriveDlg.h"

#include "frame/PaneInfo.h"
#include "frame/ShellItem.h"
#include "framework/WorkArea.h"
#include "resources/DialogIds.h"
#include "resources/PanelDialogIds.h"

#include <algorithm>

namespace {

UINT ButtonOf(char letter)
{
    return IDC_DRIVE_FIRST + (letter - 'A');
}

char LetterOf(UINT buttonId)
{
    return static_cast<char>('A' + (buttonId - IDC_DRIVE_FIRST));
}

std::string UsableDrives()
{
    std::string letters;
    for (const CString& root : DriveRoots()) {
        if (const UINT type = GetDriveType(root); type >= DRIVE_REMOVABLE && type <= DRIVE_RAMDISK)
            letters += root[0];
    }
    return letters;
}

void CenterAcross(WindowRef control, int width, int clientWidth)
{
    const CRect place = control.GetRectInParent();
    control.MoveWindow(CRect(CPoint((clientWidth - width) / 2, place.top), CSize(width, place.Height())));
}

} // namespace

DriveButtonRow DriveButtonRow::For(int drives)
{
    struct Style {
        int fewerThan, buttonWidth, gap, firstLeft, margins;
    };
    constexpr Style kStyles[] = {{4, 60, 10, 10, 10}, {10, 50, 4, 4, 8}, {20, 30, 3, 3, 9}, {INT_MAX, 20, 1, 2, 7}};
    const Style style = *std::ranges::find_if(kStyles, [drives](const Style& each) { return drives < each.fewerThan; });
    return {style.buttonWidth, style.gap, style.firstLeft, drives * (style.buttonWidth + style.gap) + style.margins};
}

const MessageMap& CDriveButton::GetMessageMap() const
{
    static const MessageMap map =
        MessageMapFor<CDriveButton>(CButton::GetMessageMap()).On<WM_SETFOCUS>(&CDriveButton::OnSetFocus);
    return map;
}

void CDriveButton::OnSetFocus()
{
    Default();
    FindAncestor<CChangeDriveDlg>()->ShowDriveName(GetDlgCtrlID());
}

CChangeDriveDlg::CChangeDriveDlg(HWND pane, std::optional<int> column, const CString& currentPath)
    : CYKDialog(IDD_CHANGE_DRIVE, pane), m_pane(pane), m_column(column), m_currentPath(currentPath)
{
}

const MessageMap& CChangeDriveDlg::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CChangeDriveDlg>(CYKDialog::GetMessageMap())
                                      .CommandRange(IDC_DRIVE_FIRST, IDC_DRIVE_LAST, &CChangeDriveDlg::OnDrive);
    return map;
}

bool CChangeDriveDlg::OnInitDialog()
{
    if (m_column)
        SetWindowText(LoadText(*m_column == kLeftColumn ? IDS_DRIVE_FOR_LEFT : IDS_DRIVE_FOR_RIGHT));
    CreateButtons();
    CenterOnPane();

    const WindowRef current = m_currentPath[1] == ':' ? GetDlgItem(ButtonOf(ToUpper(m_currentPath[0]))) : WindowRef();
    const WindowRef chosen = current ? current : WindowRef(GetNextDlgTabItem(*this, nullptr, FALSE));
    SendMessage(DM_SETDEFID, chosen.GetDlgCtrlID());
    chosen.SetFocus();
    return false;
}

int CChangeDriveDlg::WidenTo(int rowWidth) const
{
    constexpr int kMargins = 20;
    constexpr int kNameMargins = 2;
    const int promptWidth = GetDlgItem(IDC_CHOOSE_DRIVE).GetWindowRect().Width();
    const int cancelWidth = GetDlgItem(IDCANCEL).GetWindowRect().Width();
    const int width = std::max({rowWidth, promptWidth + kMargins, cancelWidth + kMargins});

    CRect window = GetWindowRect();
    window.right += width - GetClientRect().Width();
    MoveWindow(window);
    CenterAcross(GetDlgItem(IDC_CHOOSE_DRIVE), promptWidth, width);
    CenterAcross(GetDlgItem(IDC_DRIVE_NAME), width - kNameMargins, width);
    CenterAcross(GetDlgItem(IDCANCEL), cancelWidth, width);
    return width;
}

void CChangeDriveDlg::CreateButtons()
{
    const std::string letters = UsableDrives();
    const DriveButtonRow row = DriveButtonRow::For(static_cast<int>(letters.size()));
    CRect place = GetDlgItem(IDC_DRIVE_FIRST).GetRectInParent();
    ::DestroyWindow(GetDlgItem(IDC_DRIVE_FIRST));
    place.left = row.firstLeft + (WidenTo(row.totalWidth) - row.totalWidth) / 2;
    place.right = place.left + row.buttonWidth;

    // After the prompt, whose group they join: the arrow keys go round the drives, and Tab reaches Cancel last.
    HWND previous = GetDlgItem(IDC_CHOOSE_DRIVE);
    for (const char letter : letters) {
        CDriveButton& button = m_buttons.emplace_back();
        button.Create(CString('&') + letter, WS_VISIBLE | WS_TABSTOP, place, *this, ButtonOf(letter));
        button.SetFont(GetFont());
        button.SetWindowPos(std::exchange(previous, button), {}, SWP_NOMOVE | SWP_NOSIZE);
        place.OffsetRect(row.buttonWidth + row.gap, 0);
    }
}

void CChangeDriveDlg::CenterOnPane() const
{
    const CRect screen = WorkAreaAround(m_pane);
    CRect window = GetWindowRect();
    window.OffsetRect(m_pane.GetWindowRect().CenterPoint() - window.CenterPoint());
    window.OffsetRect(std::min(screen.right - window.right, 0L), 0);
    window.OffsetRect(std::max(screen.left - window.left, 0L), 0);
    MoveWindow(window);
}

void CChangeDriveDlg::ShowDriveName(UINT buttonId) const
{
    SetDlgItemText(IDC_DRIVE_NAME, CShellItem(FormatText("%c:\\", LetterOf(buttonId))).GetDisplayName());
}

void CChangeDriveDlg::OnDrive(UINT buttonId)
{
    EndDialog(LetterOf(buttonId));
}
