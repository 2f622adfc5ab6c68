/*
 * Shows two mode settings as radio groups, turning the enumerations into button indexes on loading
 * and back on saving.
 */
#include "config/ModePage.h"

#include "resources/ConfigIds.h"
#include "resources/DialogIds.h"

CModePage::CModePage() : CConfigurationPage(IDD_CONFIG_MODE) {}

void CModePage::Load()
{
    const ModeSettings& mode = AfxGetRegistry()->mode;
    m_altKeyPurpose = static_cast<int>(mode.altKeyPurpose);
    // The comparison gives 0 for Marks and 1 for any other value, so an unexpected setting selects
    // the second button.
    m_rightButtonPurpose = mode.selectMouseButton != RightButtonPurpose::Marks;
}

void CModePage::Save()
{
    AfxGetRegistry()->mode = {.altKeyPurpose = static_cast<AltKeyPurpose>(m_altKeyPurpose),
                              .selectMouseButton = static_cast<RightButtonPurpose>(m_rightButtonPurpose)};
}

void CModePage::DoDataExchange(CDataExchange& exchange)
{
    DDX_Radio(exchange, IDC_SEARCH_WITH_CTRL_ALT, m_altKeyPurpose);
    DDX_Radio(exchange, IDC_RIGHT_BUTTON_MARKS, m_rightButtonPurpose);
}
