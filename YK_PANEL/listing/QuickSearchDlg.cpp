/*
 * Fills the two hooks of the prefix search: its field and Enter.
 */
#include "listing/QuickSearchDlg.h"

void CQuickSearchEdit::OnEnter()
{
    CloseAndPassKey();
}

CPrefixSearchEdit& CQuickSearchDlg::GetEdit()
{
    return m_edit;
}
