// The commands of a pane's frame that need no dialog of their own.

#include "listing/PanelFrame.h"

#include "frame/MainWnd.h"
#include "frame/YKView.h"
#include "framework/Path.h"
#include "framework/WinApp.h"
#include "obj/Alerts.h"
#include "obj/PathNode.h"
#include "obj/Registry.h"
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

} // namespace

void CYkFrame::OnBuiltInCommand()
{
    const CString command = CString(GetMainFrame()->GetCmdLine()->GetCommand()).Trim();
    CYKView* view = GetPanelView();
    // An information pane describes the file panel beside it, so its commands are that panel's.
    if (const PaneKind kind = view->GetKindOfView(); kind == ID_PANEL_INFO || kind == ID_PANEL_DIRINFO) {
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

    if (verb == "cd") {
        view.GoToItem(argument, "");
    } else if (verb == "md" || verb == "rd") {
        // The name is taken in the panel's directory, also when the panel is not the active pane.
        const CString current = CurrentDirectory();
        if (CYkPathNode* directory = view.GetPanelNode())
            directory->SetCurrent();
        if (verb == "md")
            CreateDirectory(argument, nullptr);
        else
            RemoveDirectory(argument);
        SetCurrentDirectory(current);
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
