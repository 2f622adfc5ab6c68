// The commands that neither a pane nor the main window takes.

#include "host/FileManagerApp.h"

#include "frame/MainWnd.h"
#include "frame/YKFrameWnd.h"
#include "framework/Dialog.h"
#include "framework/MessageMap.h"
#include "host/ShellProperties.h"
#include "obj/PathNode.h"
#include "obj/UnknownObject.h"
#include "resources/HelpTopics.h"
#include "resources/HostIds.h"

namespace {

/// The active object if the shell can know it: a file, directory or drive of this PC.
const CUnknownObject* ActiveShellObject()
{
    CYKFrameWnd* frame = GetYKMainWnd()->GetActivePane();
    const CUnknownObject* object = frame ? frame->GetActiveObject() : nullptr;
    if (!object || !object->GetPathNode() || object->GetPathNode()->IsClient())
        return nullptr;
    const obType type = object->Type();
    return type == obType::File || type == obType::Directory || type == obType::Disk ? object : nullptr;
}

} // namespace

const MessageMap& CFileManagerApp::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CFileManagerApp>(CYKHostApp::GetMessageMap())
                                      .Command(ID_CONTEXT_HELP, &CFileManagerApp::OnHelp)
                                      .Command(ID_APP_ABOUT, &CFileManagerApp::OnAbout)
                                      .Command(ID_FILES_EXIT, &CFileManagerApp::OnAppExit)
                                      .Command(ID_WINDOW_MENU_BAR, &CFileManagerApp::OnMenuBar)
                                      .Command(ID_FILES_RENAME, &CFileManagerApp::OnRename)
                                      .Command(ID_FILES_PROPERTIES, &CFileManagerApp::OnProperties)
                                      .Update(ID_FILES_PROPERTIES, &CFileManagerApp::OnUpdateProperties);
    return map;
}

void CFileManagerApp::WinHelp(const char*, UINT, ULONG_PTR topic)
{
    m_guide.Show(static_cast<unsigned>(topic));
}

void CFileManagerApp::OnHelp()
{
    m_guide.Show(HID_NONE);
}

void CFileManagerApp::OnAbout()
{
    CDialog(IDD_ABOUT).DoModal();
}

void CFileManagerApp::OnMenuBar()
{
    GetMainWnd()->PostMessage(WM_SYSCOMMAND, SC_KEYMENU);
}

/// An object is renamed by moving it to its new name.
void CFileManagerApp::OnRename()
{
    GetMainWnd()->SendCommand(ID_FILES_MOVE);
}

void CFileManagerApp::OnProperties()
{
    const CUnknownObject* object = ActiveShellObject();
    // Forming a path that is too long has said so.
    const CString path = object ? object->GetFullName() : CString();
    if (!path.IsEmpty() && !ShowShellProperties(*GetMainWnd(), path))
        AfxMessageBox(FormatText(IDS_NO_PROPERTIES, path));
}

void CFileManagerApp::OnUpdateProperties(CCmdUI& ui)
{
    // This runs whenever a key or a menu might choose the command, so it must not tell of a path that is too long.
    const CUnknownObject* object = ActiveShellObject();
    ui.Enable(object && object->GetPathNode()->GetDisplayPath().GetLength() < MAX_PATH);
}
