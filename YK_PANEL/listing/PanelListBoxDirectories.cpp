// Which directory the list shows, and how it gets there.

#include "listing/PanelListBox.h"

#include "config/OpenWithDlg.h"
#include "frame/MainWnd.h"
#include "frame/Shell.h"
#include "framework/Path.h"
#include "framework/WinApp.h"
#include "listing/DirInfo.h"
#include "listing/PanelTexts.h"
#include "obj/Alerts.h"
#include "obj/ObjectManager.h"
#include "resources/LinkIds.h"
#include "resources/PanelIds.h"

namespace {

/// Puts the process's current directory back at the end of a scope: only `MakeCurrent` may change it for good.
class ScopedCurrentDirectory {
public:
    ScopedCurrentDirectory() = default;
    ScopedCurrentDirectory(const ScopedCurrentDirectory&) = delete;
    ScopedCurrentDirectory& operator=(const ScopedCurrentDirectory&) = delete;
    ~ScopedCurrentDirectory() { SetCurrentDirectory(m_path); }

private:
    CString m_path = CurrentDirectory();
};

/// Reads what can be read of a directory. A failure is reported, so that it does not pass for an empty directory.
bool ReadEntries(CYkPathNode& directory, CPanelList& entries)
{
    while (!directory.GetPanelList(entries)) {
        if (FileError(directory.Object()) != IDRETRY)
            return false;
    }
    return true;
}

NodeRef ExistingDirectory(const char* path)
{
    return GetObjectManager()->AddNewObject(path, PathMode::Existing, NodeKind::Directory);
}

NodeRef ExistingDirectory(const CYkPathNode& base, const char* path)
{
    // A path such as "D:NAME" changes the drive, even if it leads nowhere.
    const ScopedCurrentDirectory kept;
    return GetObjectManager()->AddNewObjectEx(base.GetDisplayPath(), path, PathMode::Existing, NodeKind::Directory);
}

bool IsDriveRoot(const CYkPathNode& node)
{
    return !node.GetParent() && CString(node.GetName()).Mid(1) == ":";
}

/// The directory if it can be entered, or the root of the drive that the user names in place of one that cannot.
NodeRef EnterOrAskForDrive(CYkPathNode& directory)
{
    const ScopedCurrentDirectory kept;
    NodeRef node(&directory);
    while (node && !node->SetCurrent()) {
        char letter = node->GetName()[0];
        if (!IsDriveRoot(*node) || DiskAlert(&letter) != IDOK)
            return {};
        node = ExistingDirectory(FormatText("%c:\\", letter));
    }
    return node;
}

} // namespace

CString CPanelListBox::GetPanelPath() const
{
    if (const CYkPathNode* current = IsFilePanel() ? nullptr : GetNodeUnderCursor())
        return FolderCellText(*current->Object());
    return m_directory ? DirectoryPath(*m_directory) : CString();
}

void CPanelListBox::MakeCurrent() const
{
    // Commands run in the current directory, so no other pane may take it away from the one that the prompt shows.
    if (!m_directory || !(IsPaneActive() || IsDescribedByActivePane()))
        return;
    m_directory->SetCurrent();
    GetYKMainWnd()->SetDosPath(CurrentDirectory());
}

void CPanelListBox::ChangeDirectory(CYkPathNode& directory)
{
    const NodeRef entered = EnterOrAskForDrive(directory);
    if (!entered)
        return;
    CFocusHistory history;
    history.Rebuild(*entered);
    ShowDirectory(*entered, std::move(history));
}

/// A directory that cannot be read leaves the panel as it was, unless it shows nothing yet.
void CPanelListBox::ShowDirectory(CYkPathNode& directory, CFocusHistory history)
{
    const CWaitCursor wait;
    NodeHold shown(&directory, DelFlag::Pane);
    CPanelList entries;
    if (!ReadEntries(directory, entries) && m_directory)
        return;
    m_listing.SetNodes(std::move(entries));
    m_directory = std::move(shown);
    m_history = std::move(history);
    // Before the cursor is placed, which may start a long count beside.
    UpdateTitle();
    Fill();
    m_focusName = m_history.GetHead();
    PlaceCursorOnFocusName(0);
    MakeCurrent();
    // A directory-information pane has followed the cursor already, and its count may be long.
    if (CYKView* neighbour = m_view.GetNextView(); neighbour && neighbour->GetKindOfView() != ID_PANEL_DIRINFO)
        neighbour->Update(false);
}

void CPanelListBox::GoToItem(const char* path, const char* name)
{
    NodeRef directory;
    if (m_directory && TextView(name).empty())
        directory = ExistingDirectory(*m_directory, path);
    if (!directory)
        directory = ExistingDirectory(path);

    if (directory && directory.Get() != m_directory.Get())
        ChangeDirectory(*directory);
    if (directory && directory.Get() == m_directory.Get()) {
        UpDateFocusList(name);
        PlaceCursorOnFocusName(0);
    }
}

void CPanelListBox::UpDateFocusList(const char* name)
{
    if (TextView(name).empty())
        return;
    m_history.SetHead(name);
    m_focusName = name;
}

void CPanelListBox::Execute(CYkPathNode& item)
{
    const NodeRef kept(&item);
    const bool isFile = item.Object()->IsFile();
    if (isFile && !item.IsZipOrImage())
        return StartFile(item);
    if (!IsFilePanel() || (isFile && (IsOpenInOtherPanel(item) || !MakeContainerOrTell(item))))
        return;

    CFocusHistory history = m_history;
    if (item.Object()->IsParentEntry()) {
        history.Leave(m_directory->GetName());
        ShowDirectory(*m_directory->GetParent(), std::move(history));
    } else if (item.GetConType() != ConstructType::FileSystem || !item.GetFullName().IsEmpty()) {
        // One whose path is too long has said so by now; inside it, every step would say so again.
        const NodeRef directory = GetObjectManager()->TransferNode(item);
        history.Enter(directory->GetName());
        ShowDirectory(*directory, std::move(history));
    }
}

bool CPanelListBox::IsOpenInOtherPanel(const CYkPathNode& container) const
{
    const CPanelListBox* other = GetOtherPanelList();
    return other && StartsWithNoCase(other->GetPanelPath() + '\\', container.GetDisplayPath() + '\\');
}

void CPanelListBox::StartFile(const CYkPathNode& file)
{
    if (RefuseFileOffDisk(*file.Object()))
        return;
    const CString path = file.GetFullName();
    if (path.IsEmpty())
        return;
    const ShellOutcome outcome = TryToOpenWithShell(path);
    if (outcome == ShellOutcome::Failed) {
        FileAlert(IDS_CANNOT_START, path);
    } else if (outcome == ShellOutcome::NoAssociation) {
        COpenWithDlg dialog(path, *this);
        if (dialog.DoModal() == IDOK && !OpenWithShell(dialog.GetProgram(), FormatText("\"%s\"", path)))
            FileAlert(IDS_CANNOT_START, dialog.GetProgram());
    }
}

void CPanelListBox::Refresh(bool keepTop)
{
    if (!m_directory)
        return;
    if (IsFilePanel() && m_directory->Object()->Exists() <= 0)
        return m_directory->IsCutOff() ? LeaveLinkedPc() : LeaveVanishedDirectory();

    const int cursor = GetCurSel();
    const int top = GetTopIndex();
    RememberCursorName();
    m_listing.ClearMarks();
    if (IsFilePanel()) {
        CPanelList entries;
        ReadEntries(*m_directory, entries);
        m_listing.SetNodes(std::move(entries));
    }
    Fill();
    if (keepTop)
        m_focusName.Empty();
    else
        SetTopIndex(top);
    PlaceCursorOnFocusName(keepTop ? 0 : cursor);
    MakeCurrent();
    RedrawWindow();
    if (CYKView* neighbour = m_view.GetNextView(); neighbour && neighbour->GetKindOfView() == ID_PANEL_INFO)
        neighbour->Refresh(keepTop);
}

void CPanelListBox::ToggleRemote()
{
    if (!m_directory || !IsFilePanel())
        return;
    if (m_directory->IsClient())
        return LeaveLinkedPc();
    if (m_directory->GetFullName().IsEmpty())
        return;
    SavePlace();
    if (const NodeRef remote = GetObjectManager()->GetRemoteNode())
        ChangeDirectory(*remote);
    else
        FileAlert(IDS_NO_REMOTE_DIRECTORY);
}

void CPanelListBox::LeaveLinkedPc()
{
    const CString stored = GetState().LoadDirectory();
    if (const NodeRef home = GetObjectManager()->AddNewObject(stored, PathMode::Nearest, NodeKind::Directory))
        ChangeDirectory(*home);
}

void CPanelListBox::LeaveVanishedDirectory()
{
    NodeRef refuge = ExistingDirectory(CurrentDirectory());
    // If the whole drive has gone, the attempt to enter its root says so.
    if (!refuge)
        refuge = ExistingDirectory(DriveOf(CurrentDirectory()) + '\\');
    if (refuge)
        ChangeDirectory(*refuge);
}
