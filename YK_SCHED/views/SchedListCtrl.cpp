/*
 * Gives the schedule's lists their common creation, keys and renaming. Return calls
 * RenameSelectedRow of the derived class, which brackets the edit with BeginRenaming and
 * EndRenaming; in between, m_renamedTask holds the task that is marked as being edited. New,
 * delete and properties are posted as commands to other windows. The control asks for its texts
 * cell by cell, and GetCellText supplies them.
 */
#include "views/SchedListCtrl.h"

#include "SchedFrame.h"
#include "framework/MessageMap.h"
#include "res/SchedIds.h"

#include <algorithm>

const MessageMap& CSchedListCtrl::GetMessageMap() const
{
    static const MessageMap map =
        MessageMapFor<CSchedListCtrl>(CListCtrl::GetMessageMap())
            .On<WM_KEYDOWN>(&CSchedListCtrl::OnKeyDown)
            .On<WM_CHAR>(&CSchedListCtrl::OnChar)
            .On<WM_DESTROY>(&CSchedListCtrl::OnDestroy)
            .ReflectedNotify<NMLVDISPINFO>(LVN_GETDISPINFO, &CSchedListCtrl::OnGetDisplayInfo)
            .ReflectedNotify(NM_DBLCLK, [](CSchedListCtrl& list) { list.GetParent().PostCommand(ID_TASK_PROPERTIES); });
    return map;
}

bool CSchedListCtrl::CreateList(HWND view, CSchedDoc& doc, UINT id, DWORD style, std::span<const Column> columns)
{
    // GetDoc dereferences this pointer, so it is set before the window exists and can send
    // messages.
    m_doc = &doc;
    // LVS_SHAREIMAGELISTS keeps the control from destroying the document's image list along with
    // itself.
    style |= WS_VISIBLE | WS_TABSTOP | WS_CLIPCHILDREN | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
             LVS_NOSORTHEADER | LVS_SHAREIMAGELISTS;
    if (!Create(style, WindowRef(view).GetClientRect(), view, id))
        return false;
    SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    SetImageList(doc.GetSmallImages());
    for (int index = 0; const Column& column : columns)
        InsertColumn(index++, LoadText(column.titleId), LVCFMT_LEFT, column.width);
    return true;
}

CSchedFrame& CSchedListCtrl::GetFrame() const
{
    return *FindAncestor<CSchedFrame>();
}

int CSchedListCtrl::GetWidestText(int column) const
{
    int widest = 0;
    for (int row = 0, count = GetItemCount(); row < count; ++row)
        widest = std::max(widest, GetTextWidth(GetCellText(row, column)));
    return widest;
}

void CSchedListCtrl::OnGetDisplayInfo(NMLVDISPINFO& info)
{
    if (info.item.mask & LVIF_TEXT)
        SupplyText(info.item, GetCellText(info.item.iItem, info.item.iSubItem));
}

void CSchedListCtrl::BeginRenaming(const TaskPtr& task)
{
    m_renamedTask = task;
    const auto lock = m_doc->GetSchedule().Lock();
    if (task)
        task->SetBeingEdited(true);
}

void CSchedListCtrl::EndRenaming(const CString& name)
{
    // The document has passed over every Refresh meanwhile.
    GetTopLevel().PostCommand(ID_REFRESH);
    // The exchange empties m_renamedTask, so OnDestroy does not end the same renaming a second
    // time. The refresh is only posted, so it is handled after the new name is set.
    if (const TaskPtr task = std::exchange(m_renamedTask, nullptr)) {
        task->SetBeingEdited(false);
        if (!name.IsEmpty())
            m_doc->RenameTask(task, name);
    }
}

void CSchedListCtrl::OnKeyDown(UINT key)
{
    if (key == VK_RETURN)
        RenameSelectedRow();
    else if (key == VK_INSERT)
        GetTopLevel().PostCommand(ID_FILE_NEW);
    else if (key == VK_DELETE)
        GetTopLevel().PostCommand(ID_TASK_DELETE);
    else
        Default();
}

void CSchedListCtrl::OnChar(UINT character)
{
    // The control would search its rows for the Enter that has started a renaming.
    if (character != VK_RETURN)
        Default();
}

void CSchedListCtrl::OnDestroy()
{
    // A list destroyed in the middle of a renaming must still release its task, which would
    // otherwise stay marked as being edited.
    if (m_renamedTask)
        EndRenaming();
    Default();
}
