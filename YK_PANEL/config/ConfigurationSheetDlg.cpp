/*
 * Builds the configuration sheet from four pages and has each one fill its members as soon as it
 * is added. In Apply the base class goes first, and the settings are stored only if it succeeds.
 */
#include "config/ConfigurationSheetDlg.h"

#include "framework/StandardIds.h"

CConfigurationSheetDlg::CConfigurationSheetDlg(UINT captionId, HWND parent, int firstPage)
    : CPropertySheet(LoadText(captionId), parent, firstPage)
{
    // The order of the pages here is the one that firstPage counts in.
    for (CConfigurationPage* page :
         std::initializer_list<CConfigurationPage*>{&m_general, &m_screen, &m_color, &m_mode}) {
        AddPage(*page);
        page->Load();
    }
    AddHelpButton(ID_CONTEXT_HELP);
}

const MessageMap& CConfigurationSheetDlg::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CConfigurationSheetDlg>(CPropertySheet::GetMessageMap())
                                      .Command(ID_CONTEXT_HELP, &CConfigurationSheetDlg::OnHelp)
                                      .On(WM_HELP, &CConfigurationSheetDlg::OnHelp);
    return map;
}

bool CConfigurationSheetDlg::Apply()
{
    if (!CPropertySheet::Apply())
        return false;
    AfxGetRegistry()->StoreSettings(true);
    return true;
}

void CConfigurationSheetDlg::OnHelp()
{
    ShowDialogHelp(GetActivePage().GetTemplateId());
}
