/*
 * Lets Enter close the search, and lends the base class its field.
 */
#include "tree/TreeSearchDlg.h"

void CTreeSearchEdit::OnEnter()
{
    Close();
}

CPrefixSearchEdit& CTreeSearchDlg::GetEdit()
{
    return m_edit;
}
