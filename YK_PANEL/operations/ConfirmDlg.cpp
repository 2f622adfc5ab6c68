/*
 * Shows a question of three lines and returns the button pressed as a ConfirmAnswer. Ask runs the
 * dialog modally; OnAnswer ends it with the button's own id, which Ask then translates.
 */
#include "operations/ConfirmDlg.h"

#include "framework/MessageMap.h"
#include "resources/OperationIds.h"
#include "util/FitPath.h"

CConfirmDlg::CConfirmDlg(HWND parent, Question question) : CDialog(IDD_CONFIRM, parent), m_question(std::move(question))
{
}

const MessageMap& CConfirmDlg::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CConfirmDlg>(CDialog::GetMessageMap())
                                      .CommandRange(IDC_YES_TO_ALL, IDC_NO_TO_ALL, &CConfirmDlg::OnAnswer);
    return map;
}

ConfirmAnswer CConfirmDlg::Ask()
{
    switch (DoModal()) {
    case IDOK:
        return ConfirmAnswer::Yes;
    case IDC_ANSWER_NO:
        return ConfirmAnswer::No;
    case IDC_YES_TO_ALL:
        return ConfirmAnswer::YesToAll;
    case IDC_NO_TO_ALL:
        return ConfirmAnswer::NoToAll;
    // Whatever is not one of the four answers counts as Cancel, so no unexpected result passes for
    // consent.
    default:
        return ConfirmAnswer::Cancel;
    }
}

bool CConfirmDlg::OnInitDialog()
{
    // Stepped once for each label without a check, so the question must bring three lines, even if
    // some are empty.
    auto line = m_question.lines.begin();
    for (const UINT id : {IDC_FIRST_LINE, IDC_SECOND_LINE, IDC_THIRD_LINE}) {
        const WindowRef label = GetDlgItem(id);
        FitPathInWindow(*line++, &label);
    }
    if (m_question.hideToAll) {
        for (const UINT id : {IDC_YES_TO_ALL, IDC_NO_TO_ALL}) {
            // A hidden button would still answer to its mnemonic.
            GetDlgItem(id).EnableWindow(false);
            GetDlgItem(id).ShowWindow(SW_HIDE);
        }
    }
    return CDialog::OnInitDialog();
}
