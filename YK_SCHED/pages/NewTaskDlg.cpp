#include "pages/NewTaskDlg.h"

#include "res/PageIds.h"

CNewTaskDlg::CNewTaskDlg() : CDialog(IDD_NEW_TASK) {}

void CNewTaskDlg::DoDataExchange(CDataExchange& exchange)
{
    DDX_Check(exchange, IDC_NEW_PROGRAM, m_isProgram);
}
