/*
 * Copies, moves, packs or extracts through one dialog, which tells the four apart by template id.
 * OnInitDialog proposes a destination, OnStart resolves what the user left there, and CopyTo
 * either runs Copy with a progress dialog or asks for another destination. Copy then chooses what
 * to walk: a typed path, the entries of an archive or the marked objects.
 */
#include "operations/CopyMoveDlg.h"

#include "framework/MessageMap.h"
#include "framework/Path.h"
#include "obj/Alerts.h"
#include "obj/Registry.h"
#include "operations/Destination.h"
#include "operations/ObjectChecks.h"
#include "resources/DialogIds.h"
#include "resources/OperationIds.h"

CCopyMoveDlg::CCopyMoveDlg(CYKView& view, COperationArray dropped, CString destination)
    : COperationDlg(IDD_COPY, view, std::move(dropped)), m_dropDestination(std::move(destination))
{
}

const MessageMap& CCopyMoveDlg::GetMessageMap() const
{
    static const MessageMap map =
        MessageMapFor<CCopyMoveDlg>(COperationDlg::GetMessageMap()).Command(IDC_START_COPY, &CCopyMoveDlg::OnStart);
    return map;
}

void CCopyMoveDlg::DoDataExchange(CDataExchange& exchange)
{
    COperationDlg::DoDataExchange(exchange);
    DDX_RegistryCheck(exchange, IDC_INCLUDE_DIRECTORIES, m_includeDirectories);
    DDX_RegistryCheck(exchange, IDC_UPDATE_ONLY, m_updateOnly);
}

bool CCopyMoveDlg::OnInitDialog()
{
    COperationDlg::OnInitDialog();
    const CString directory = m_dropDestination.IsEmpty() ? GetNeighbourPath() : m_dropDestination;
    ProposeDestination(Is(IDD_PACK) ? WithBackslash(directory) + LoadText(IDS_DEFAULT_ARCHIVE_NAME) : directory);
    CheckDlgButton(IDC_KIND_ZIP, true);
    if (Is(IDD_PACK) || Is(IDD_EXTRACT))
        CheckDlgButton(IDC_INCLUDE_DIRECTORIES, true);
    return true;
}

void CCopyMoveDlg::OnStart()
{
    // Must come first: it moves the check boxes into the members that GetOptions and Copy read.
    UpdateData();
    if (IsTypedSource() && GetTypedSource().IsEmpty()) {
        EndDialog(IDOK);
    } else if (Is(IDD_PACK)) {
        // The temporary destination lives until this statement ends, and so through the whole call
        // of CopyTo. Fetching the node in a statement of its own would end the temporary before
        // the copy starts.
        CopyTo(CPackDestination(View().GetPanelPath(), GetDestination(), GetArchiveType()).GetNode());
    } else {
        // A proposed directory that has vanished meanwhile must not be taken for the name of a new file.
        const NodeKind kind = IsDestinationAsProposed() ? NodeKind::Directory : NodeKind::Any;
        CopyTo(ResolveDestination(View().GetPanelPath(), GetDestination(), kind).Get());
    }
}

ZIP_TYPE CCopyMoveDlg::GetArchiveType() const
{
    if (IsDlgButtonChecked(IDC_KIND_ARC))
        return ZIP_TYPE::Arc;
    if (IsDlgButtonChecked(IDC_KIND_PAK))
        return ZIP_TYPE::Pak;
    return IsDlgButtonChecked(IDC_KIND_LZH) ? ZIP_TYPE::Lzh : ZIP_TYPE::Zip;
}

CopyOptions CCopyMoveDlg::GetOptions() const
{
    const ConfirmationSettings& confirm = AfxGetRegistry()->confirmations;
    // Extract asks before overwriting whatever the settings say, and Pack does not ask; Copy and
    // Move each go by their own setting.
    const bool ask = Is(IDD_EXTRACT) || (Is(IDD_COPY) && confirm.copy) || (Is(IDD_MOVE) && confirm.move);
    return {.overwrite = {.ask = ask, .updateOnly = m_updateOnly},
            .removeSource = Is(IDD_MOVE) || IsDlgButtonChecked(IDC_REMOVE_PACKED)};
}

void CCopyMoveDlg::CopyTo(CYkPathNode* destination)
{
    if (destination)
        RunToEnd(IDD_TRANSFER_PROGRESS, [&](COperation& operation) { Copy(operation, *destination->Object()); });
    else
        AskForAnotherDestination();
}

void CCopyMoveDlg::Copy(COperation& operation, CUnknownObject& destination) const
{
    // Declared before the walk, whose callback points back into it, and so destroyed after it; its
    // destructor then saves the container and removes sources still waiting.
    CCopyStep step(operation, GetOptions());
    COperationWalk walk = step.Walk(m_includeDirectories);
    if (IsTypedSource()) {
        if (const NodeRef directory{View().GetPanelNode()})
            walk.RunOperationOnPath(GetTypedSource(), *directory, &destination);
    } else if (Is(IDD_EXTRACT)) {
        CYkPathNode& archive = *Sources()[0];
        COperationArray entries;
        if (!MakeContainerOrTell(archive))
            return;
        if (archive.GetListForOperation(entries))
            walk.RunOperationList(entries, &destination);
        else
            FileError(archive.Object());
    } else {
        // A single directory may be moved by one rename. RenameDirectory returns false for a file,
        // or when the destination exists or is on another volume, and the walk then does the move
        // piece by piece.
        const bool mayRename = Is(IDD_MOVE) && Sources().GetSize() == 1;
        if (!mayRename || !step.RenameDirectory(*Sources()[0]->Object(), destination))
            walk.RunOperationList(Sources(), &destination);
    }
}
