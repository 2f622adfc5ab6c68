/*
 * Routes the commands of a pane to their handlers and finds what those act on: the active view,
 * the list in it or the active object. The view is looked up at every call and not kept, so a
 * handler sees the pane as it is at that moment. `CanStartOperation` is the common test before a
 * file operation, and the overrides for settings and redrawing reach the list through
 * `GetFilePanelList`, doing nothing in a pane without a file panel.
 */
#include "listing/PanelFrame.h"

#include "framework/MessageMap.h"
#include "framework/WinApp.h"
#include "listing/PanelView.h"
#include "obj/DiskObjects.h"
#include "resources/PanelIds.h"

namespace {

// `SetStatusInfo` addresses the second of these by its index, so the row must keep at least two
// entries.
constexpr UINT kIndicators[] = {ID_SEPARATOR, ID_SEPARATOR};
constexpr int kSecondStatusPane = 1;
constexpr int kSecondStatusPaneWidth = 100;

} // namespace

CYkFrame::CYkFrame()
{
    // The session is a member and so has been set up before this body runs. A failure is reported,
    // but the frame is made all the same.
    if (!m_ole)
        AfxMessageBox(IDS_OLE_FAILED);
}

const MessageMap& CYkFrame::GetMessageMap() const
{
    // The map is built at the first call and then shared by all frames, so it must hold nothing
    // that belongs to one of them. Copy, move and delete each send their panel form and their
    // by-name form to one handler, which receives the command to tell the two apart. The update
    // ranges need the sort commands of each side to have consecutive ids.
    static const MessageMap map = MessageMapFor<CYkFrame>(CYKFrameWnd::GetMessageMap())
                                      .UpdateRange(ID_LEFT_SORT_NAME, ID_LEFT_UNSORTED, &CYkFrame::OnUpdateColumnSort)
                                      .UpdateRange(ID_RIGHT_SORT_NAME, ID_RIGHT_UNSORTED, &CYkFrame::OnUpdateColumnSort)
                                      .Command(ID_FILES_COPY, &CYkFrame::OnCopy)
                                      .Command(ID_FILES_COPY_BY_NAME, &CYkFrame::OnCopy)
                                      .Command(ID_FILES_COPY_DROPPED, &CYkFrame::OnCopyDropped)
                                      .Command(ID_FILES_MOVE, &CYkFrame::OnMove)
                                      .Command(ID_FILES_MOVE_BY_NAME, &CYkFrame::OnMove)
                                      .Command(ID_FILES_PACK, &CYkFrame::OnPack)
                                      .Command(ID_FILES_EXTRACT, &CYkFrame::OnExtract)
                                      .Command(ID_FILES_DELETE, &CYkFrame::RunDeleteCommand)
                                      .Command(ID_FILES_DELETE_BY_NAME, &CYkFrame::RunDeleteCommand)
                                      .Command(ID_CMDLINE_BUILT_IN, &CYkFrame::OnBuiltInCommand)
                                      .Command(ID_FILES_MAKE_DIRECTORY, &CYkFrame::OnMakeDirectory)
                                      .Command(ID_COMMANDS_COMPARE_FILES, &CYkFrame::OnCompareFiles)
                                      .Command(ID_DISK_FORMAT, &CYkFrame::OnFormatDiskette)
                                      .Command(ID_DISK_LABEL, &CYkFrame::OnVolumeLabel)
                                      .Command(ID_COMMANDS_SYSTEM_INFO, &CYkFrame::OnSystemInfo)
                                      .Command(ID_COMMANDS_FIND_FILES, &CYkFrame::OnFindFiles)
                                      .Command(ID_DISK_CLEANUP, &CYkFrame::OnCleanup)
                                      .Command(ID_FILES_PRINT, &CYkFrame::OnPrint)
                                      .Command(ID_COMMANDS_USER_MENU, &CYkFrame::OnUserMenu)
                                      .Command(ID_COMMANDS_USER_MENU_KEY, &CYkFrame::OnUserMenu)
                                      .Command(ID_COMMANDS_FILE_TYPES, &CYkFrame::OnFileTypes)
                                      .Command(ID_COMMANDS_CONFIGURATION, &CYkFrame::OnConfiguration)
                                      .Command(ID_COMMANDS_SAVE_SETUP, &CYkFrame::OnSaveSetup)
                                      .Command(ID_FILES_EXIT, &CYkFrame::OnExit)
                                      .Command(ID_PANEL_REREAD, &CYkFrame::OnReread);
    return map;
}

bool CYkFrame::PreCreateWindow(CREATESTRUCT& creation)
{
    // The title is what the view makes it.
    creation.style &= ~FWS_ADDTOTITLE;
    return CYKFrameWnd::PreCreateWindow(creation);
}

std::span<const UINT> CYkFrame::GetStatusIndicators() const
{
    return kIndicators;
}

void CYkFrame::SetStatusInfo(CStatusBar& bar)
{
    CYKFrameWnd::SetStatusInfo(bar);
    // Set after the base class has done its part, so that this width is the one that stands.
    bar.SetPaneInfo(kSecondStatusPane, ID_SEPARATOR, SBPS_NORMAL, kSecondStatusPaneWidth);
}

void CYkFrame::SaveSettings(bool force)
{
    if (CPanelListBox* list = GetFilePanelList())
        list->SaveSettings(force);
}

void CYkFrame::SetRedrawItems(bool redraw)
{
    if (CPanelListBox* list = GetFilePanelList())
        list->SetDrawItems(redraw);
}

CYKView* CYkFrame::GetPanelView() const
{
    // The cast gives null both without an active view and for a view of another type.
    return dynamic_cast<CYKView*>(GetActiveView());
}

CPanelListBox* CYkFrame::GetListBox() const
{
    return CYkPanelView::ListOf(GetActiveView());
}

CPanelListBox* CYkFrame::GetFilePanelList() const
{
    CPanelListBox* list = GetListBox();
    // The found-files and selection panes have a list as well but fail this test. `SaveSettings`
    // of this frame therefore passes them by, and their list saves its own state when its window
    // is destroyed.
    return list && list->IsFilePanel() ? list : nullptr;
}

bool CYkFrame::CanStartOperation(OperationSource source)
{
    CYKView* view = GetPanelView();
    if (!view)
        return false;
    // A typed name needs a directory to start from, which found files and selections do not offer.
    // The cursor does not matter here, so this also works where there is no active object.
    if (source == OperationSource::Typed) {
        const PaneKind kind = view->GetKindOfView();
        return kind != ID_PANEL_RESULTS && kind != ID_PANEL_SELECTION && view->GetPanelNode();
    }
    const CUnknownObject* object = GetActiveObject();
    // The entry ".." is no source by itself. With the cursor on it and two objects marked the
    // operation can start, since it takes the marked ones; with none marked it cannot.
    return object && (!object->IsParentEntry() || view->CountSelectedItems().MarkCount() > 0);
}

CString CYkFrame::GetActiveDiskFile()
{
    const CUnknownObject* object = GetActiveObject();
    // Having no active object and having one that is not a disk file give the same empty name, so
    // a caller such as `OnPrint` needs only one test.
    return object && IsDiskFile(*object) ? object->GetFullName() : CString();
}

void CYkFrame::OnUpdateColumnSort(CCmdUI& ui)
{
    // One comparison tells the sides apart, which holds only while all ids of the left range are
    // below those of the right.
    const int column = ui.Id() <= ID_LEFT_UNSORTED ? kLeftColumn : kRightColumn;
    const CPanelListBox* list = CPanelListBox::OfColumn(column);
    // The mark follows the list in that column, not the pane of this frame, and a column without a
    // list has no item checked.
    ui.SetCheck(list && list->GetSortOrder().key == SortKeyOf(ui.Id()));
}
