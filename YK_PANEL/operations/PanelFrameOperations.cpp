// The file operations that the frame of a pane starts.

#include "listing/PanelFrame.h"
#include "listing/PanelListBox.h"
#include "obj/Alerts.h"
#include "operations/CopyMoveDlg.h"
#include "operations/DeleteDlg.h"
#include "resources/Commands.h"
#include "resources/DialogIds.h"

namespace {

OperationSource SourceOf(UINT command)
{
    const bool byName =
        command == ID_FILES_COPY_BY_NAME || command == ID_FILES_MOVE_BY_NAME || command == ID_FILES_DELETE_BY_NAME;
    return byName ? OperationSource::Typed : OperationSource::Panel;
}

bool ShowsContainer(CYKView* view)
{
    const CYkPathNode* node = view ? view->GetPanelNode() : nullptr;
    return node && !node->IsClient() && (node->GetConType() != ConstructType::FileSystem || node->Object()->IsFile());
}

} // namespace

void CYkFrame::OnCopy(UINT command)
{
    RunCopyMoveCommand(IDD_COPY, SourceOf(command));
}

void CYkFrame::OnMove(UINT command)
{
    RunCopyMoveCommand(IDD_MOVE, SourceOf(command));
}

void CYkFrame::OnPack()
{
    // Packing into the archive that the other panel shows is a copy into it.
    const CYKView* view = GetPanelView();
    RunCopyMoveCommand(view && ShowsContainer(view->GetNextView()) ? IDD_COPY : IDD_PACK, OperationSource::Panel);
}

// A file that is neither an archive nor a disk image is not meant, but one that cannot be read says why.
void CYkFrame::OnExtract()
{
    if (GetActiveDiskFile().IsEmpty())
        return;
    CYkPathNode& file = *GetActiveObject()->GetPathNode();
    if (file.IsZipOrImage() && MakeContainerOrTell(file))
        RunCopyMoveCommand(IDD_EXTRACT, OperationSource::Panel);
}

void CYkFrame::RunCopyMoveCommand(UINT templateId, OperationSource source)
{
    if (CanStartOperation(source))
        CCopyMoveDlg(templateId, *GetPanelView(), source == OperationSource::Typed).Run();
}

void CYkFrame::OnCopyDropped()
{
    CPanelListBox* list = GetListBox();
    if (auto dropped = list ? list->TakeDroppedFiles() : std::nullopt)
        CCopyMoveDlg(*GetPanelView(), std::move(dropped->sources), dropped->destination).Run();
}

void CYkFrame::RunDeleteCommand(UINT command)
{
    const OperationSource source = SourceOf(command);
    if (CanStartOperation(source))
        CDeleteDlg(*GetPanelView(), source == OperationSource::Typed).Run();
}
