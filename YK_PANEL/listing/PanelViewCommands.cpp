// The commands of a list pane that need no dialog of their own.

#include "listing/PanelView.h"

#include "frame/MainWnd.h"
#include "frame/OutsideViewer.h"
#include "frame/Shell.h"
#include "framework/WinApp.h"
#include "listing/PanelFrame.h"
#include "obj/Alerts.h"
#include "resources/PanelIds.h"

#include <algorithm>

namespace {

/// In the order of SortKey.
constexpr UINT kSortCommands[] = {ID_PANEL_SORT_NAME, ID_PANEL_SORT_EXTENSION, ID_PANEL_SORT_TIME, ID_PANEL_SORT_SIZE,
                                  ID_PANEL_UNSORTED};

SortKey KeyOfCommand(UINT command)
{
    // A command's position in the table is the value of its key: ID_PANEL_SORT_TIME stands at 2
    // and gives the key with value 2. The command must be in the table, since another one would
    // give 5, which is past the last entry.
    return static_cast<SortKey>(std::ranges::find(kSortCommands, command) - kSortCommands);
}

} // namespace

void CYkPanelView::OnSort(UINT command)
{
    m_list.Sort(KeyOfCommand(command));
}

void CYkPanelView::OnUpdateSort(CCmdUI& ui)
{
    ui.SetCheck(m_list.GetSortOrder().key == KeyOfCommand(ui.Id()));
}

void CYkPanelView::OnInvertMarks()
{
    // Null masks stand for all rows; ".." still stays unmarked, and unmarked directories follow
    // the setting.
    m_list.SelectByWildcard(nullptr, MarkMode::Toggle);
}

void CYkPanelView::OnCompareDirectories()
{
    // The two counts are added, not joined with ||, because both comparisons must run: each one
    // marks the files of its own list. A sum of 0 means that neither side has a file that is
    // missing or older on the other.
    CPanelListBox* other = m_list.GetOtherPanelList();
    if (!other)
        AfxMessageBox(IDS_NO_OTHER_PANEL);
    else if (m_list.CompareDirectories(*other) + other->CompareDirectories(m_list) == 0)
        AfxMessageBox(IDS_DIRECTORIES_EQUAL, MB_ICONINFORMATION);
}

void CYkPanelView::OnGoUp()
{
    // This relies on the sort putting ".." into row 0. Where there is no such entry, the command
    // does nothing.
    CYkPathNode* first = m_list.GetListing().GetNode(0);
    if (first && first->Object()->IsParentEntry())
        m_list.Execute(*first);
}

void CYkPanelView::OnGoToRoot()
{
    CYkPathNode* root = m_list.GetPanelNode();
    if (!root || !m_list.IsFilePanel())
        return;
    // Climbs to the node without a parent. If the panel is at the root already, it changes to that
    // same node.
    while (root->GetParent())
        root = root->GetParent();
    m_list.ChangeDirectory(*root);
}

void CYkPanelView::OnToggleRemote()
{
    // Only one panel shows the linked PC.
    CYKView* neighbour = GetNextView();
    const CYkPathNode* beside = neighbour ? neighbour->GetPanelNode() : nullptr;
    // Without a neighbour the panel may switch. With one it may do so only if the neighbour shows
    // a node that is not on the linked PC; a neighbour without a node blocks it.
    if (!neighbour || (beside && !beside->IsClient()))
        m_list.ToggleRemote();
}

void CYkPanelView::ChangeDrive(char letter)
{
    CYKView* target = this;
    if (!m_list.IsFilePanel()) {
        CYKMainWnd& window = *GetYKMainWnd();
        // The pane is activated before the command is sent, as it is the one that is to give way
        // to a file panel. From then on the window's active view is the target, not this one, and
        // it may be null.
        GetPaneFrame()->MDIActivate();
        window.SendCommand(ID_PANEL_FILEPANEL);
        target = window.GetActivePanelView();
    }
    // A drive without a backslash stands for its current directory, or for its root if it cannot be read.
    if (target)
        target->GoToItem(FormatText("%c:", letter), "");
}

void CYkPanelView::OnInsertName()
{
    if (const CUnknownObject* object = GetObjectUnderCursor())
        GetYKMainWnd()->GetCmdLine()->SetCommand(object->GetName(), true);
}

void CYkPanelView::OnView()
{
    // An object that RefuseFileOffDisk turns down ends the command; having no object at all leads
    // on to the check of the file name.
    if (const CUnknownObject* object = FindAncestor<CYkFrame>()->GetActiveObject();
        object && RefuseFileOffDisk(*object))
        return;
    const CString file = FindAncestor<CYkFrame>()->GetActiveDiskFile();
    if (file.IsEmpty())
        return;
    // The viewer is looked up at each call, so one that has been installed meanwhile can be found.
    const std::optional<OutsideViewer> viewer = FindQuickViewer();
    // The quotes keep a path with blanks together: C:\My Files\a.txt reaches the viewer as one
    // argument, not two.
    if (!viewer)
        AfxMessageBox(IDS_NO_VIEWER);
    else if (!OpenWithShell(viewer->program, FormatText("\"%s\"", file)))
        FileAlert(IDS_CANNOT_START, viewer->program);
}
