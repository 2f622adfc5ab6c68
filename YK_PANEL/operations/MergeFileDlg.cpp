/*
 * Fills a dialog from the header of one piece and, on the start command, resolves the destination
 * to a file and passes it to a CFileMerger together with that piece and header. The merge runs
 * inside RunToEnd of the base class, which supplies the operation and ends the dialog afterwards.
 */
#include "operations/MergeFileDlg.h"

#include "framework/MessageMap.h"
#include "operations/Destination.h"
#include "operations/FileMerger.h"
#include "resources/DialogIds.h"
#include "resources/OperationIds.h"
#include "util/NumberText.h"

CMergeFileDlg::CMergeFileDlg(CYKView& view, COperationArray piece, CSplitFileHeader header)
    : COperationDlg(IDD_MERGE, view, std::move(piece)), m_header(std::move(header))
{
}

const MessageMap& CMergeFileDlg::GetMessageMap() const
{
    static const MessageMap map =
        MessageMapFor<CMergeFileDlg>(COperationDlg::GetMessageMap()).Command(IDC_START_MERGE, &CMergeFileDlg::OnStart);
    return map;
}

bool CMergeFileDlg::OnInitDialog()
{
    COperationDlg::OnInitDialog();
    // Has to follow the base call, which has just put the bare name of the single source into this
    // field.
    ShowSource(Piece().GetFullName());
    SetDlgItemText(IDC_DESTINATION, ProposeMergeOutput(m_header, View().GetPanelPath()));
    SetDlgItemText(IDC_MERGE_COUNT, CNumericString(m_header.pieceCount));
    SetDlgItemText(IDC_MERGE_SIZE, CNumericString(m_header.fileSize));
    return true;
}

void CMergeFileDlg::OnStart()
{
    const NodeRef output = ResolveDestination(View().GetPanelPath(), GetDestination(), NodeKind::File);
    if (!output) {
        AskForAnotherDestination();
        return;
    }
    RunToEnd(IDD_TRANSFER_PROGRESS, [&](COperation& operation) {
        CFileMerger(operation, Piece(), m_header).Merge(*output->Object(), IsDlgButtonChecked(IDC_REMOVE_PIECES));
    });
}
