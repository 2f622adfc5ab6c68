#include "operations/Directories.h"

#include "framework/Path.h"
#include "obj/Alerts.h"
#include "obj/ObjectManager.h"
#include "operations/ObjectChecks.h"
#include "resources/OperationIds.h"

namespace {

bool IsCurrentDirectory(const CYkPathNode& directory)
{
    const NodeRef current =
        GetObjectManager()->AddNewObject(CurrentDirectory(), PathMode::Existing, NodeKind::Directory);
    return current && current->IsSameAs(directory);
}

} // namespace

bool CreateTargetDirectory(CUnknownObject& directory)
{
    while (!directory.Create()) {
        const CString name = directory.GetPathNode()->GetDisplayPath();
        if (FileAlert(IDS_DIRECTORY_NOT_CREATED, name, MB_RETRYCANCEL | MB_ICONEXCLAMATION) != IDRETRY)
            return false;
    }
    return true;
}

bool RemoveSourceDirectory(CUnknownObject& directory)
{
    const CYkPathNode& node = *directory.GetPathNode();
    if (IsDiskDirectory(directory) && IsCurrentDirectory(node))
        node.GetParent()->SetCurrent();
    return directory.Remove();
}

void ReportDirectoryNotRemoved(const CUnknownObject& directory)
{
    const UINT textId = GetLastError() == ERROR_DIR_NOT_EMPTY        ? IDS_DIRECTORY_NOT_EMPTY
                        : directory.Type() == obType::ImageDirectory ? IDS_IMAGE_DIRECTORY_STAYS
                                                                     : IDS_DIRECTORY_NOT_REMOVED;
    FileAlert(textId, directory.GetFullName());
}

StepResult AskToLeaveOut(UINT textId, const CString& name)
{
    return FileAlert(textId, name, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK ? StepResult::Skipped : StepResult::Cancel;
}
