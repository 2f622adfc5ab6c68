/*
 * Lets the user set the options of a deletion and then runs it. The check boxes are bound to the
 * option fields, the start command reads them, and a deletion step made for that one run works
 * with a copy.
 */
#include "operations/DeleteDlg.h"

#include "framework/MessageMap.h"
#include "obj/Registry.h"
#include "resources/DialogIds.h"
#include "resources/OperationIds.h"

CDeleteDlg::CDeleteDlg(CYKView& view, bool typedSource)
    : COperationDlg(IDD_DELETE, view, typedSource), m_options{.ask = AfxGetRegistry()->confirmations.deleteFiles}
{
}

const MessageMap& CDeleteDlg::GetMessageMap() const
{
    static const MessageMap map =
        MessageMapFor<CDeleteDlg>(COperationDlg::GetMessageMap()).Command(IDC_START_DELETE, &CDeleteDlg::OnStart);
    return map;
}

void CDeleteDlg::DoDataExchange(CDataExchange& exchange)
{
    COperationDlg::DoDataExchange(exchange);
    DDX_RegistryCheck(exchange, IDC_INCLUDE_DIRECTORIES, m_options.includeDirectories);
    DDX_RegistryCheck(exchange, IDC_DIRECTORIES_TOO, m_options.removeDirectories);
}

void CDeleteDlg::OnStart()
{
    UpdateData();
    RunToEnd(IDD_OBJECT_PROGRESS, [this](COperation& operation) {
        CDeleteStep step(operation, m_options);
        // In a typed run, a missing panel node or an empty pattern deletes nothing, and the run
        // simply ends.
        const NodeRef directory(View().GetPanelNode());
        if (!IsTypedSource())
            step.Delete(Sources());
        else if (directory && !GetTypedSource().IsEmpty())
            step.DeleteMatches(GetTypedSource(), *directory);
    });
}
