/*
 * Gathers what an information pane shows and opens the directory's description for editing. Update
 * fetches first, through the document for the directory kind or into `m_counts` for the selection
 * kind, and only then places the description box and repaints, since both use the result. A click
 * on the box or on the area for it becomes ID_FILES_EDIT, which OnEditDescription handles.
 */
#include "info/InfoView.h"

#include "frame/MainWnd.h"
#include "framework/MessageMap.h"
#include "framework/Path.h"
#include "listing/PaneKeys.h"
#include "listing/PanelDoc.h"
#include "listing/PanelView.h"
#include "obj/DiskObjects.h"
#include "obj/ObjectManager.h"
#include "obj/OpenObject.h"

const MessageMap& CYkInfoView::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CYkInfoView>(CYKView::GetMessageMap())
                                      .On<WM_CREATE>(&CYkInfoView::OnCreate)
                                      .On<WM_SIZE>(&CYkInfoView::PlaceDescription)
                                      .On<WM_ERASEBKGND>(&CYkInfoView::OnEraseBackground)
                                      .On<WM_CHAR>(&CYkInfoView::OnChar)
                                      .On<WM_SETFOCUS>(&CYkInfoView::OnSetFocus)
                                      .On<WM_LBUTTONUP>(&CYkInfoView::OnLButtonUp)
                                      .Command(ID_FILES_EDIT, &CYkInfoView::OnEditDescription);
    return map;
}

bool CYkInfoView::PreCreateWindow(CREATESTRUCT& creation)
{
    // Clipping keeps the pane's own painting off the description box, which is a child window.
    creation.style = (creation.style & ~WS_BORDER) | WS_CLIPCHILDREN;
    return CYKView::PreCreateWindow(creation);
}

int CYkInfoView::OnCreate()
{
    return m_description.Create(*this) ? 0 : kCreateFailed;
}

void CYkInfoView::OnInitialUpdate()
{
    GetPaneFrame()->SetWindowText(LoadText(GetKindOfView()));
    CYKView::OnInitialUpdate();
}

CYkPanelDoc& CYkInfoView::GetPanelDoc() const
{
    return static_cast<CYkPanelDoc&>(*GetDocument());
}

CYKView* CYkInfoView::GetFilePanel() const
{
    CYKView* neighbour = GetNextView();
    return neighbour && IsFilePanelKind(neighbour->GetKindOfView()) ? neighbour : nullptr;
}

void CYkInfoView::Update(bool)
{
    if (DescribesDirectory())
        CollectDirectory();
    else
        CountSelection();
    PlaceDescription();
    RedrawWindow();
}

void CYkInfoView::CollectDirectory()
{
    CYKView* neighbour = GetNextView();
    // A tree passes its path without a list, and an information pane stands for the current
    // directory. With no neighbour, or one of another kind, the document is not asked for anything
    // new.
    const PaneKind kind = neighbour ? neighbour->GetKindOfView() : kNoKind;
    if (IsFilePanelKind(kind))
        GetPanelDoc().GetDirInfo(neighbour->GetPanelPath(), CYkPanelView::ListOf(neighbour));
    else if (kind == ID_PANEL_TREE)
        GetPanelDoc().GetDirInfo(neighbour->GetPanelPath(), nullptr);
    else if (kind == ID_PANEL_INFO || kind == ID_PANEL_DIRINFO)
        GetPanelDoc().GetDirInfo(CurrentDirectory(), nullptr);
}

void CYkInfoView::CountSelection()
{
    if (CYKView* panel = GetFilePanel()) {
        // Painted directly, not through a paint message, because the count starts before this call
        // returns to the message loop.
        ShowWaitLine();
        m_counts = panel->CountSelectedItems(CountDepth::Contents);
    }
}

void CYkInfoView::OnChar()
{
    TypeOnCommandLine(GetCurrentMessage());
}

void CYkInfoView::OnSetFocus()
{
    Default();
    if (CYKView* neighbour = GetNextView())
        neighbour->RedrawItem(neighbour->GetCurSel());
}

void CYkInfoView::OnLButtonUp(UINT, CPoint point)
{
    Default();
    // The pane itself gets these clicks while the box is hidden, as it is for a directory without
    // a description.
    if (point.y >= GetDescriptionLine().top)
        SendCommand(ID_FILES_EDIT);
}

void CYkInfoView::OnEditDescription()
{
    const CString& path = GetPanelDoc().DirInfo().descriptionFile;
    // OnLButtonUp sends the command from either kind of pane, so the selection kind is turned away
    // here.
    if (!DescribesDirectory() || path.IsEmpty())
        return;
    const NodeRef node = GetObjectManager()->AddNewObject(path, PathMode::Create, NodeKind::File);
    // Only a file on a disk can be edited, so none is made in an archive, in a disk image or on the linked PC.
    if (!node || !IsDiskFile(*node->Object()))
        return;
    CUnknownObject& file = *node->Object();
    // A missing file is created empty and closed before the editor gets it; if that fails, no
    // editor opens.
    if (!file.Exists() && !COpenObject(file, OpenMode::Create).Close())
        return;

    CYKMainWnd& window = *GetYKMainWnd();
    // The window gets a bare pointer to an object reached through `node`, so it is cleared again
    // before `node` goes out of scope.
    window.SetObject(&file);
    window.DoEdit();
    window.SetObject(nullptr);
}
