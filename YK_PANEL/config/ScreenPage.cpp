/*
 * Edits which bars are shown, how the panels behave and the screen saver. The first two come from
 * the registry object and the saver is read separately with ScreenSaverSettings; Save sends each
 * back by its own way. The list of savers is filled after the first exchange, so its selection is
 * set in OnInitDialog and only read in DoDataExchange.
 */
#include "config/ScreenPage.h"

#include "frame/MainWnd.h"
#include "frame/Shell.h"
#include "framework/WinApp.h"
#include "obj/Alerts.h"
#include "resources/ConfigIds.h"
#include "resources/DialogIds.h"
#include "resources/PanelIds.h"

CScreenPage::CScreenPage() : CConfigurationPage(IDD_CONFIG_SCREEN) {}

const MessageMap& CScreenPage::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CScreenPage>(CConfigurationPage::GetMessageMap())
                                      .Command(IDC_SHOW_STATUS_BAR, &CScreenPage::EnableControls)
                                      .Command(IDC_SAVER_ACTIVE, &CScreenPage::EnableControls)
                                      .Command(IDC_SAVER_PREVIEW, &CScreenPage::OnPreview);
    return map;
}

void CScreenPage::Load()
{
    m_screen = AfxGetRegistry()->screen;
    m_panel = AfxGetRegistry()->panel;
    // The second copy stays as it was read, so that Save can hand WriteChanges the state to
    // compare with.
    m_saver = m_loadedSaver = ScreenSaverSettings::Read();
}

void CScreenPage::Save()
{
    AfxGetRegistry()->panel = m_panel;
    // Not assigned like the panel settings, but handed to the main window, which must therefore
    // exist here.
    GetYKMainWnd()->ChangeScreenSettings(m_screen);
    if (!m_saver.WriteChanges(m_loadedSaver))
        AfxMessageBox(IDS_SAVER_NOT_CHANGED);
}

void CScreenPage::DoDataExchange(CDataExchange& exchange)
{
    DDX_Check(exchange, IDC_SHOW_TOOLBAR, m_screen.toolBar);
    DDX_Check(exchange, IDC_SHOW_TITLE_BAR, m_screen.titleBar);
    DDX_Check(exchange, IDC_SHOW_PANEL_STATUS_BAR, m_screen.panelStatusBar);
    DDX_Check(exchange, IDC_SHOW_TAB_BAR, m_screen.tabBar);
    DDX_Check(exchange, IDC_SHOW_DOS_BAR, m_screen.dosBar);
    DDX_Check(exchange, IDC_SHOW_BUTTON_BAR, m_screen.buttonBar);
    DDX_Check(exchange, IDC_SHOW_STATUS_BAR, m_screen.statusBar);
    DDX_Check(exchange, IDC_SHOW_CLOCK, m_screen.viewClock);

    DDX_Check(exchange, IDC_SHOW_HIDDEN_FILES, m_panel.showHiddenFiles);
    DDX_Check(exchange, IDC_ORIGINAL_CASE, m_panel.originalCase);
    DDX_Check(exchange, IDC_INSERT_MOVES_DOWN, m_panel.insertMovesDown);
    DDX_Check(exchange, IDC_SELECT_DIRECTORIES, m_panel.selectDirectories);
    DDX_Check(exchange, IDC_AUTO_CHANGE_DIRECTORIES, m_panel.autoChangeDirectories);

    DDX_Check(exchange, IDC_SAVER_ACTIVE, m_saver.active);
    DDX_Text(exchange, IDC_SAVER_MINUTES, m_saver.minutes);
    DDX_Control(exchange, IDC_SAVER_NAME, m_saverList);
    // The list is still empty when the page is first filled, so the name is taken from it only
    // when saving.
    if (exchange.IsSaving())
        m_saver.name = m_saverList.GetText(m_saverList.GetCurSel());
}

bool CScreenPage::OnInitDialog()
{
    CConfigurationPage::OnInitDialog();
    for (const CString& name : ListScreenSavers())
        m_saverList.AddString(name);
    // Searches from the top. A saver that is not in the list leaves no line selected.
    m_saverList.SetCurSel(m_saverList.FindStringExact(CControl::kNone, m_saver.name));
    // No click has come yet, so the controls that depend on a check box are set here.
    EnableControls();
    return true;
}

void CScreenPage::EnableControls()
{
    GetDlgItem(IDC_SHOW_CLOCK).EnableWindow(IsDlgButtonChecked(IDC_SHOW_STATUS_BAR));
    for (const UINT id : {IDC_SAVER_NAME, IDC_SAVER_MINUTES, IDC_SAVER_PREVIEW})
        GetDlgItem(id).EnableWindow(IsDlgButtonChecked(IDC_SAVER_ACTIVE));
}

void CScreenPage::OnPreview()
{
    // Brings the controls into the members first, so that the saver now selected is started and
    // not the one loaded. The settings themselves stay untouched until Save.
    UpdateData();
    if (m_saver.name.IsEmpty())
        return GotoDlgCtrl(m_saverList);
    const CString path = ScreenSaverPath(m_saver.name);
    if (TryToOpenWithShell(path, nullptr, ".", SW_SHOWMAXIMIZED) != ShellOutcome::Opened)
        FileAlert(IDS_CANNOT_START, path);
}
