/*
 * Creates and removes directories for an operation and tells the user about failures. A failed
 * removal leaves its reason in the last error, and the reporting functions read it from there, so
 * nothing that changes that value may come between the two.
 */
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
    // Without a node for the current directory the answer is no, and the process stays where it
    // is.
    return current && current->IsSameAs(directory);
}

UINT WhyNotRemoved(const CUnknownObject& directory, DWORD error)
{
    if (error == ERROR_DIR_NOT_EMPTY)
        // Under Wine a Linux link that points nowhere is neither listed nor removed, yet it is there.
        return IsEmptyDirectory(*directory.GetPathNode()) ? IDS_DIRECTORY_UNSEEN_ENTRIES : IDS_DIRECTORY_NOT_EMPTY;
    return directory.Type() == obType::ImageDirectory ? IDS_IMAGE_DIRECTORY_STAYS : IDS_DIRECTORY_NOT_REMOVED;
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
    // Windows keeps a process's current directory open, which would make the removal fail, so the
    // process moves to the parent first.
    if (IsDiskDirectory(directory) && IsCurrentDirectory(node))
        node.GetParent()->SetCurrent();
    return directory.Remove();
}

void ReportDirectoryNotRemoved(const CUnknownObject& directory)
{
    FileAlert(WhyNotRemoved(directory, GetLastError()), directory.GetFullName());
}

void ReportDirectoryNotEmptied(const CUnknownObject& directory)
{
    if (const UINT textId = WhyNotRemoved(directory, GetLastError()); textId != IDS_DIRECTORY_NOT_EMPTY)
        FileAlert(textId, directory.GetFullName());
}

StepResult AskToLeaveOut(UINT textId, const CString& name)
{
    // Escape counts as Cancel in such a box, so only a plain OK lets the operation go on.
    return FileAlert(textId, name, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK ? StepResult::Skipped : StepResult::Cancel;
}
