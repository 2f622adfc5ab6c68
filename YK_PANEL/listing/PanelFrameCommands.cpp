// The commands of a pane's frame that need no dialog of their own.

#include "listing/PanelFrame.h"

#include "dialogs/MakeDirDlg.h"
#include "frame/MainWnd.h"
#include "frame/YKView.h"
#include "framework/Path.h"
#include "framework/WinApp.h"
#include "obj/Alerts.h"
#include "obj/ObjectManager.h"
#include "obj/PathNode.h"
#include "obj/Registry.h"
#include "operations/Directories.h"
#include "resources/PanelIds.h"

namespace {

constexpr int kVerbLength = 2;
constexpr INT_PTR kHighestShellError = 32;

constexpr const char* kDefaultPrinterKey = "Config\\0001\\System\\CurrentControlSet\\Control\\Print\\Printers";
constexpr const char* kPrinterKeyFormat = "System\\CurrentControlSet\\Control\\Print\\Printers\\%s";

/// Offers to copy a file that no program prints straight to the port of the default printer.
void OfferToSendToPort(const CString& file)
{
    const auto printer = CRegKey::Open(HKEY_LOCAL_MACHINE, kDefaultPrinterKey).ReadString("Default");
    if (!printer)
        return;
    const auto port = CRegKey::Open(HKEY_LOCAL_MACHINE, FormatText(kPrinterKeyFormat, *printer)).ReadString("Port");
    if (!port || AfxMessageBox(FormatText(IDS_ASK_PRINT_TO_PORT, file, *printer, *port), MB_YESNO) != IDYES)
        return;
    if (!CopyFile(file, *port, false))
        FileAlert(IDS_CANNOT_PRINT, file);
}

/// Removes an empty directory, or says why it cannot.
bool RemoveTypedDirectory(const CString& basePath, const CString& name)
{
    // An archive or a disk image is entered like a directory, but it is a file, and rd never removes one.
    const NodeRef directory =
        GetObjectManager()->AddNewObjectEx(basePath, name, PathMode::Existing, NodeKind::Directory);
    if (!directory || directory->Object()->IsFile()) {
        AfxMessageBox(FormatText(IDS_NO_DIRECTORY_TO_REMOVE, name, basePath), MB_ICONEXCLAMATION);
        return false;
    }
    if (RemoveSourceDirectory(*directory->Object()))
        return true;
    ReportDirectoryNotRemoved(*directory->Object());
    return false;
}

} // namespace

void CYkFrame::OnBuiltInCommand()
{
    const CString command = CString(GetMainFrame()->GetCmdLine()->GetCommand()).Trim();
    CYKView* view = GetPanelView();
    // An information pane describes the file panel beside it, so its commands are that panel's.
    if (IsInformationKind(view->GetKindOfView())) {
        view = view->GetNextView();
        if (!view || !IsFilePanelKind(view->GetKindOfView())) {
            AfxMessageBox(FormatText(IDS_COMMAND_NEEDS_FILE_PANEL, command), MB_ICONINFORMATION);
            return;
        }
    }
    RunBuiltInCommand(*view, command);
}

void CYkFrame::RunBuiltInCommand(CYKView& view, const CString& command)
{
    const CString verb = ToLower(command.Left(kVerbLength));
    // No name has a quotation mark in it, so those round one with blanks can go.
    const CString argument = command.Mid(kVerbLength).TrimLeft().Trim("\"");

    // The name is taken where the panel is, also when it is not the active pane or shows an archive.
    if (verb == "cd") {
        view.GoToItem(argument, "");
    } else if (verb == "md") {
        if (!CMakeDirDlg::Make(view.GetPanelPath(), argument).IsEmpty())
            view.Refresh(true);
    } else if (verb == "rd") {
        if (RemoveTypedDirectory(view.GetPanelPath(), argument))
            view.Refresh(true);
    } else if (command.Mid(1) == ":" || command.Mid(1) == ":\\") {
        view.GoToItem(command, "");
    }
}

void CYkFrame::OnPrint()
{
    const CString file = GetActiveDiskFile();
    if (file.IsEmpty())
        return;
    const HINSTANCE result = ShellExecute(*this, "print", file, nullptr, ".", SW_SHOWNORMAL);
    if (reinterpret_cast<INT_PTR>(result) <= kHighestShellError)
        OfferToSendToPort(file);
}

void CYkFrame::OnSaveSetup()
{
    if (AfxMessageBox(IDS_ASK_SAVE_SETUP, MB_YESNO) == IDYES)
        AfxGetRegistry()->StoreSettings(true);
    SaveSettings(true);
}

void CYkFrame::OnExit()
{
    GetMainFrame()->PostMessage(WM_CLOSE);
}

void CYkFrame::OnReread()
{
    GetPanelView()->Refresh(true);
}
