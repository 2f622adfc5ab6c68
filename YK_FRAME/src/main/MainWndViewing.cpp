// The commands that show a file in the quick view or in the editor.

#include "frame/MainWnd.h"

#include "frame/YKDocument.h"
#include "framework/CommonDialogs.h"
#include "framework/ScopedValue.h"
#include "framework/WinApp.h"
#include "obj/Alerts.h"
#include "obj/DiskObjects.h"
#include "obj/ObjectManager.h"
#include "obj/OpenObject.h"
#include "resources/FrameIds.h"

#include <commdlg.h>

namespace {

CYKDocument* DocumentOf(const CYKFrameWnd* frame)
{
    return frame ? dynamic_cast<CYKDocument*>(frame->GetActiveDocument()) : nullptr;
}

int ColumnOfQuickView(UINT command)
{
    return command == ID_LEFT_QUICK_VIEW ? kLeftColumn : kRightColumn;
}

/// Empty when the user cancels, or has been told that there is no such file.
NodeRef AskForFile(PathMode mode)
{
    const bool toEdit = mode == PathMode::Create;
    const std::optional<CString> path =
        PromptOpenFile({.title = LoadText(toEdit ? IDS_EDIT_BY_NAME_TITLE : AFX_IDS_OPENFILE),
                        .okText = toEdit ? LoadText(IDS_EDIT_BY_NAME_BUTTON) : CString()});
    if (!path)
        return {};
    NodeRef node = GetObjectManager()->AddNewObject(*path, mode, NodeKind::File);
    if (!node)
        FileAlert(IDS_NO_SUCH_PATH, *path);
    return node;
}

/// An empty file, with the time of its making: the linked PC keeps a file that it is sent only once it has its time.
bool MakeEmptyFile(CUnknownObject& file)
{
    COpenObject made(file, OpenMode::Create);
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    if (!made)
        return false;
    // Some kinds of object take no time on an open file; what counts is that the file is made.
    made.SetModifiedTime(now);
    return made.Close();
}

} // namespace

void CYKMainWnd::OnView(UINT command)
{
    const CUnknownObject* object = GetActiveObject();
    if (!object || RefuseFileOffDisk(*object) || !IsDiskFile(*object))
        return;

    if (command == ID_PANEL_EDIT || command == ID_PANEL_VIEW) {
        OnSetPanel(command, command == ID_PANEL_EDIT ? kTopRow : kBottomRow, nullptr);
        return;
    }
    const bool opened = command == ID_FILES_VIEW
                            ? OnSetPanel(ID_PANEL_VIEW, kBottomRow, nullptr)
                            : OnSetPanel(ID_PANEL_EDIT, kBottomRow, nullptr, PaneStyle::FillsWindow);
    if (CYKDocument* document = opened ? DocumentOf(GetActivePane()) : nullptr)
        document->SetReadOnly(true);
}

void CYKMainWnd::OnUpdateViewOrEdit(CCmdUI& ui)
{
    ui.Enable(!IsEditorOrViewerKind(GetViewType()));
}

void CYKMainWnd::OnViewByName()
{
    if (const NodeRef node = AskForFile(PathMode::Existing)) {
        const ScopedValue asActiveObject(m_object, node->Object());
        SendCommand(ID_FILES_VIEW);
    }
}

void CYKMainWnd::OnEditByName()
{
    const NodeRef node = AskForFile(PathMode::Create);
    // A file that cannot be created has said so itself.
    if (!node || (!node->Object()->Exists() && !MakeEmptyFile(*node->Object())))
        return;
    const ScopedValue asActiveObject(m_object, node->Object());
    DoEdit();
}

// The quick view beside a panel

void CYKMainWnd::OnColumnQuickView(UINT command)
{
    const int column = ColumnOfQuickView(command);
    const CYKPaneInfo& source = m_grid.At(Other(column), kTopRow);
    if (m_grid.At(kLeftColumn, kBottomRow).Shows(ID_PANEL_VIEW) ||
        m_grid.At(kRightColumn, kBottomRow).Shows(ID_PANEL_VIEW))
        return;
    if (source.IsEmpty() || !IsFilePanelKind(source.GetIDKind()) || !source.GetFrame()->GetActiveObject())
        return;
    if (SetColumnPanel(ID_PANEL_VIEW, column, kBottomRow))
        OfferObjectOf(source, m_grid.At(column, kTopRow));
}

void CYKMainWnd::OnUpdateColumnQuickView(CCmdUI& ui)
{
    const int column = ColumnOfQuickView(ui.Id());
    ui.Enable(!m_grid.At(Other(column), kBottomRow).Shows(ID_PANEL_VIEW) &&
              IsFilePanelKind(m_grid.At(Other(column), kTopRow).GetIDKind()));
    ui.SetCheck(m_grid.At(column, kBottomRow).Shows(ID_PANEL_VIEW));
}

void CYKMainWnd::OnToggleQuickView()
{
    const CYKPaneInfo* cell = GetActiveCell();
    if (cell && cell->GetIDKind() == ID_PANEL_VIEW) {
        OnSetPanel(m_kindBeforeQuickView, kTopRow, nullptr);
        return;
    }
    if (!cell || !GetActiveObject())
        return;

    const HWND active = *cell->GetFrame();
    const CYKPaneInfo& other = m_grid.At(Other(cell->GetColumn()), kTopRow);
    if (other.IsVisible() && other.GetIDKind() != ID_PANEL_VIEW) {
        m_kindBeforeQuickView = other.GetIDKind();
        if (SetColumnPanel(ID_PANEL_VIEW, other.GetColumn(), kBottomRow) && other.IsVisible())
            OfferObjectOf(*cell, other);
    } else {
        SetColumnPanel(m_kindBeforeQuickView, other.GetColumn());
    }
    ActivateIfVisible(active);
}

void CYKMainWnd::OfferObjectOf(const CYKPaneInfo& source, const CYKPaneInfo& taker)
{
    CUnknownObject* object = source.IsEmpty() ? nullptr : source.GetFrame()->GetActiveObject();
    if (CYKDocument* document = object ? DocumentOf(taker.GetFrame()) : nullptr) {
        const ScopedValue asActiveObject(m_object, object);
        document->OnOpenObject(object);
    }
}
