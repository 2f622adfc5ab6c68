// The commands of a pane's frame that open one of the small dialogs.

#include "listing/PanelFrame.h"

#include "dialogs/DriveChoiceDlg.h"
#include "dialogs/MakeDirDlg.h"
#include "dialogs/SystemInfoDlg.h"
#include "dialogs/VolumeLabelDlg.h"
#include "frame/ShellItem.h"
#include "framework/Path.h"
#include "framework/WinApp.h"
#include "listing/DirInfo.h"
#include "listing/PanelListBox.h"
#include "obj/ContainerObject.h"
#include "resources/PanelDialogIds.h"

#include <shlobj.h>

void CYkFrame::OnMakeDirectory()
{
    const CPanelListBox* list = GetFilePanelList();
    const CYkPathNode* directory = list ? list->GetPanelNode() : nullptr;
    if (!directory)
        return;
    // The dialog opens for a directory that has no container or whose container is not a zip.
    // Inside a zip the command does nothing.
    const CContainerObject* container = directory->GetContainer();
    if (!container || !container->bIsZip())
        CMakeDirDlg(*GetPanelView()).DoModal();
}

void CYkFrame::OnFormatDiskette()
{
    std::vector<CString> drives = DriveRoots();
    // Only the roots that Windows reports as removable stay, so a fixed disk is never offered for
    // formatting.
    std::erase_if(drives, [](const CString& root) { return GetDriveType(root) != DRIVE_REMOVABLE; });
    if (drives.empty()) {
        AfxMessageBox(IDS_NO_REMOVABLE_DRIVE);
        return;
    }
    // SHFormatDrive counts drives from 0 for A, so the letter B gives 1. The subtraction relies on
    // the letter being upper case.
    if (CDriveChoiceDlg choice(std::move(drives), *this); choice.DoModal() == IDOK)
        SHFormatDrive(GetTopLevel(), choice.GetLetter() - 'A', SHFMT_ID_DEFAULT, 0);
}

void CYkFrame::OnVolumeLabel()
{
    const CString drive = DriveOf(CurrentDirectory());
    if (drive.IsEmpty())
        return;
    // The dialog requires a root that ends with a backslash. The view is updated afterwards
    // whatever the answer was.
    CVolumeLabelDlg(drive + '\\', *this).DoModal();
    if (CYKView* view = GetPanelView())
        view->Update(false);
}

void CYkFrame::OnSystemInfo()
{
    CSystemInfoDlg(*this).DoModal();
}
