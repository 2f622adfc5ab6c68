#include "views/TaskListCtrl.h"

#include "SchedFrame.h"
#include "framework/MessageMap.h"
#include "model/TaskTexts.h"
#include "model/WhenText.h"
#include "res/SchedIds.h"
#include "res/ViewIds.h"

#include <algorithm>

namespace {

enum ColumnIndex { kDescription, kScheduledTime, kNextLaunch, kLastLaunched, kStatus, kColumnCount };

constexpr int kImageAllowance = 10;
constexpr int kColumnPadding = 16;
constexpr int kMinColumnWidth = 50;

} // namespace

const MessageMap& CTaskListCtrl::GetMessageMap() const
{
    using Info = NMLVDISPINFO;
    static const MessageMap map = MessageMapFor<CTaskListCtrl>(CSchedListCtrl::GetMessageMap())
                                      .ReflectedNotify<Info>(LVN_GETDISPINFO, &CTaskListCtrl::OnGetDisplayInfo)
                                      .ReflectedNotify<Info>(LVN_BEGINLABELEDIT,
                                                             [](CTaskListCtrl& list, Info& info) {
                                                                 list.BeginRenaming(list.GetTask(info.item.iItem));
                                                             })
                                      .ReflectedNotify<Info>(LVN_ENDLABELEDIT, [](CTaskListCtrl& list, Info& info) {
                                          list.EndRenaming(info.item.pszText);
                                      });
    return map;
}

bool CTaskListCtrl::CreateIn(HWND view, CSchedDoc& doc)
{
    static constexpr Column kColumns[kColumnCount] = {{IDS_COLUMN_DESCRIPTION, 150},
                                                      {IDS_COLUMN_SCHEDULED_TIME, 160},
                                                      {IDS_COLUMN_NEXT_LAUNCH, 120},
                                                      {IDS_COLUMN_LAST_LAUNCHED, 120},
                                                      {IDS_COLUMN_STATUS, 250}};
    if (!CreateList(view, doc, IDC_TASK_LIST, LVS_EDITLABELS | LVS_AUTOARRANGE | LVS_NOLABELWRAP, kColumns))
        return false;
    m_taskToSelect = doc.GetSelection().task;
    GetFrame().SetTitleText();
    return true;
}

void CTaskListCtrl::Refill(RefillCause)
{
    std::vector<TaskPtr> tasks = GetDoc().GetSchedule().GetTasks();
    if (tasks == m_tasks) {
        Invalidate(false);
        return;
    }
    const int oldRow = GetFirstSelected();
    const TaskPtr wanted = m_taskToSelect ? std::exchange(m_taskToSelect, nullptr) : GetTask(oldRow);

    SetRedraw(false);
    DeleteAllItems();
    m_tasks = std::move(tasks);
    const int count = static_cast<int>(m_tasks.size());
    for (int row = 0; row < count; ++row)
        InsertItem(row, LPSTR_TEXTCALLBACK, I_IMAGECALLBACK);
    SetRedraw(true);

    const int found = static_cast<int>(std::ranges::find(m_tasks, wanted) - m_tasks.begin());
    SelectOnly(found < count ? found : std::min(std::max(oldRow, 0), count - 1));
}

void CTaskListCtrl::ResizeColumns()
{
    if (m_tasks.empty())
        return;
    for (int column = 0; column < kColumnCount; ++column) {
        const int widest = GetWidestText(column) + (column == kDescription ? kImageAllowance : 0);
        SetColumnWidth(column, std::max(widest + kColumnPadding, kMinColumnWidth));
    }
}

TaskPtr CTaskListCtrl::GetTask(int row) const
{
    return row >= 0 && row < std::ssize(m_tasks) ? m_tasks[row] : nullptr;
}

CString CTaskListCtrl::GetCellText(int row, int column) const
{
    const CSchedTask& task = *m_tasks.at(row);
    const SchedTime now = GetCurrentSchedTime();
    switch (column) {
    case kDescription:
        return task.GetName();
    case kScheduledTime:
        return GetScheduleText(task, now);
    case kNextLaunch:
        return GetNextLaunchText(task, now);
    case kLastLaunched:
        return GetWhenText(task.GetLastLaunched(), WhenForm::Short, now);
    default:
        // The state of the last run says less than a program that has gone since.
        if (!task.IsRunning() && task.GetRunState() != RunState::Waiting &&
            GetDoc().GetTaskImage(*m_tasks.at(row)) == kMissingProgramImage)
            return LoadText(IDS_STATUS_PROGRAM_MISSING);
        return GetStatusText(task, GetDoc().GetSchedule(), now);
    }
}

void CTaskListCtrl::OnGetDisplayInfo(NMLVDISPINFO& info)
{
    const TaskPtr task = GetTask(info.item.iItem);
    if (!task)
        return;
    CSchedListCtrl::OnGetDisplayInfo(info);
    if (info.item.iSubItem == kDescription)
        info.item.iImage = GetDoc().GetTaskImage(*task);
}

void CTaskListCtrl::RenameSelectedRow()
{
    if (const int row = GetFirstSelected(); row != kNone)
        EditLabel(row);
}
