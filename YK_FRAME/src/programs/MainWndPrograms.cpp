// The main window's commands that start editors and other programs.

#include "frame/EditorList.h"
#include "frame/MainWnd.h"
#include "frame/Shell.h"
#include "framework/Exception.h"
#include "framework/Path.h"
#include "framework/WinApp.h"
#include "obj/Alerts.h"
#include "obj/DiskObjects.h"
#include "obj/Registry.h"
#include "programs/EditorsDlg.h"
#include "resources/ProgramIds.h"
#include "util/FileName.h"

#include <winnetwk.h>

namespace {

/// The file beside the program that a command opens.
CFileName CompanionOf(UINT command)
{
    // Every command without a case of its own gets the copy program, so a new companion needs a
    // case here.
    switch (command) {
    case ID_COMMANDS_SCHEDULE:
        return CFileName::BesideProgram("yk_sched.exe");
    case ID_DISK_NETWORK_UTILITIES:
        return CFileName::BesideProgram("yk_net.exe");
    default:
        return CFileName::BesideProgram("yk_copy.exe");
    }
}

/// False when the settings leave the file to the editor pane.
bool StartOutsideEditor(const CString& path)
{
    const EditorSettings& settings = AfxGetRegistry()->editor;
    if (settings.type == EditorSettings::kInternal)
        return false;
    // The list is read from the profile on each call, so saved changes count at once. The program
    // of the settings steps in only when no entry matches; an entry with an empty program leads to
    // the editor pane instead.
    const CString program = CYKEditorList().FindProgram(path).value_or(settings.name);
    if (program.IsEmpty())
        return false;
    // The quotation marks keep a path with spaces together as one argument.
    OpenWithShell(program, FormatText("\"%s\"", path), ".");
    return true;
}

/// The user's Cancel answers -1; a system without networking answers an error without showing the dialog.
void SayWhyNetworkDialogFailed(UINT message, DWORD result)
{
    if (result != NO_ERROR && result != static_cast<DWORD>(-1))
        AfxMessageBox(FormatText(message, SystemErrorText(result)), MB_ICONEXCLAMATION);
}

} // namespace

void CYKMainWnd::DoEdit()
{
    const CUnknownObject* object = GetActiveObject();
    // RefuseFileOffDisk goes before IsDiskFile because it tells the user the reason, while
    // IsDiskFile drops directories and other objects without a word.
    if (!object || RefuseFileOffDisk(*object) || !IsDiskFile(*object))
        return;
    const CString path = object->GetFullName();
    if (!path.IsEmpty() && !StartOutsideEditor(path))
        OnSetPanel(ID_PANEL_EDIT, kBottomRow, nullptr, PaneStyle::FillsWindow);
}

void CYKMainWnd::OnEditors()
{
    // This list lives only as long as the dialog, so changes last only through the Save in the
    // dialog's OnOK.
    CYKEditorList editors;
    CYKEditorsDlg(editors).DoModal();
}

void CYKMainWnd::OnOpenCompanion(UINT command)
{
    OpenWithShell(CompanionOf(command));
}

void CYKMainWnd::OnUpdateOptionalCompanion(CCmdUI& ui)
{
    // Looks for the file at each update, so the command becomes available as soon as the program
    // is there.
    ui.Enable(PathExists(CompanionOf(ui.Id())));
}

void CYKMainWnd::OnDosPrompt()
{
    // The directory is passed explicitly, so the prompt opens where the user currently is.
    OpenWithShell(CommandInterpreterPath(), nullptr, CurrentDirectory());
}

void CYKMainWnd::OnMapNetworkDrive()
{
    SayWhyNetworkDialogFailed(IDS_CANNOT_MAP_NETWORK_DRIVE, WNetConnectionDialog(*this, RESOURCETYPE_DISK));
}

void CYKMainWnd::OnDisconnectNetworkDrive()
{
    SayWhyNetworkDialogFailed(IDS_CANNOT_DISCONNECT_NETWORK_DRIVE, WNetDisconnectDialog(*this, RESOURCETYPE_DISK));
}
