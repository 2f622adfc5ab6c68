// The file operations that the view of a list pane starts.

#include "listing/PanelView.h"
#include "obj/Alerts.h"
#include "operations/AttributesDlg.h"
#include "operations/MergeFileDlg.h"
#include "operations/SplitFileDlg.h"
#include "operations/SyncDirsDlg.h"
#include "resources/OperationIds.h"

void CYkPanelView::OnAttributes()
{
    const CUnknownObject* object = GetObjectUnderCursor();
    // The parent entry is no object to change by itself, but with the cursor on it the command
    // still works when other entries are marked.
    if (object && (!object->IsParentEntry() || CountSelectedItems().MarkCount() > 0))
        CAttributesDlg(*this).Run();
}

void CYkPanelView::OnSplitOrMerge()
{
    CUnknownObject* file = GetObjectUnderCursor();
    if (!file || !file->IsFile())
        return;
    // The list holds the file under the cursor alone, so marked entries play no part here.
    COperationArray source;
    source.Add(file->GetPathNode());
    UpDateFocusList(file->GetName());
    file->FillAttributes(true);
    // A file that passes for a piece but yields no header is offered for splitting like an
    // ordinary one.
    if (const auto header = file->IsSplitFile() ? ReadPieceHeader(*file) : std::nullopt)
        CMergeFileDlg(*this, std::move(source), *header).Run();
    else
        CSplitFileDlg(*this, std::move(source)).Run();
}

void CYkPanelView::OnSynchronize()
{
    if (m_list.IsFilePanel() && GetPanelNode())
        CSyncDirsDlg(*this).Run();
    else
        FileAlert(IDS_SYNCHRONIZE_NEEDS_FILE_PANEL);
}
