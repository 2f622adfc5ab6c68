// What the user does to tasks.

#include "SchedDoc.h"

#include "SchedMessageBox.h"
#include "framework/DragDrop.h"
#include "framework/Path.h"
#include "model/CommandLine.h"
#include "pages/NewTaskDlg.h"
#include "pages/SetSchedule.h"

namespace {

TaskPtr MakeTask(SchedTime time, TaskKind kind)
{
    CSchedSets sets;
    sets.SetFromTime(time != kNever ? time : GetCurrentSchedTime());
    const TaskPtr task = std::make_shared<CSchedTask>();
    task->SetSets(sets);
    task->SetKind(kind);
    return task;
}

CString GetBareName(const CString& path)
{
    const CString name = LastElement(path);
    return name.View().substr(0, name.View().find('.'));
}

std::optional<ResolvedCommand> FindExecutableOrTell(CSchedTask& task)
{
    std::optional<ResolvedCommand> command = GetExecutable(task);
    if (!command)
        SchedMessageBox(FormatText(IDS_PROGRAM_NOT_FOUND, task.GetScript()), MB_OK | MB_ICONEXCLAMATION);
    return command;
}

/// Keeps the engine away from a task for the length of a scope.
class EditingScope {
public:
    EditingScope(const CSchedule& schedule, CSchedTask& task) : m_task(task)
    {
        const auto lock = schedule.Lock();
        task.SetBeingEdited(true);
    }
    EditingScope(const EditingScope&) = delete;
    EditingScope& operator=(const EditingScope&) = delete;
    ~EditingScope() { m_task.SetBeingEdited(false); }

private:
    CSchedTask& m_task;
};

} // namespace

bool CheckExecutable(CSchedTask& task)
{
    return FindExecutableOrTell(task).has_value();
}

TaskEditor CSchedDoc::GetSheetEditor()
{
    return [this](CSchedTask& copy) { return CSetSchedule(copy, *this).DoModal() == IDOK; };
}

// The operations that open a dialog hold an InUse, since the end of the session may close the document meanwhile.

void CSchedDoc::NewTask(SchedTime time)
{
    const InUse use(*this);
    CNewTaskDlg dialog;
    if (dialog.DoModal() == IDOK)
        NewTask(time, dialog.GetKind(), GetSheetEditor());
}

void CSchedDoc::NewTask(SchedTime time, TaskKind kind, const TaskEditor& editor)
{
    OfferTask(MakeTask(time, kind), editor);
}

void CSchedDoc::NewTask(SchedTime time, const CString& text)
{
    const TaskPtr task = MakeTask(time, TaskKind::Message);
    task->SetName(text);
    task->ComputeNextLaunch(GetCurrentSchedTime());
    AddTask(task);
}

void CSchedDoc::AddDroppedFiles(HDROP drop, SchedTime time, const TaskEditor& editor)
{
    CString commandLine;
    CString name;
    for (const CString& path : GetDroppedPaths(drop)) {
        const char* separator = commandLine.IsEmpty() ? "" : " ";
        commandLine += separator + QuotePath(path);
        name += separator + GetBareName(path);
    }
    DragFinish(drop);

    const TaskPtr task = MakeTask(time, TaskKind::Program);
    task->SetName(name);
    task->SetScript(commandLine);
    task->SetFlag(TaskFlag::Disabled | TaskFlag::TrayIcon, true);
    OfferTask(task, editor);
}

void CSchedDoc::OfferTask(const TaskPtr& task, const TaskEditor& editor)
{
    const InUse use(*this);
    if (RunEditor(*task, editor))
        AddTask(task);
    OnRefresh();
}

void CSchedDoc::AddTask(const TaskPtr& task)
{
    const InUse use(*this);
    m_schedule.AddTask(task);
    StoreTask(task);
    // The user may have just put the program in place.
    m_programs.Clear();
    UpdateTaskIcon(task);
    UpdateAllViews();
}

bool CSchedDoc::EditTask(TaskPtr task, const TaskEditor& editor)
{
    const InUse use(*this);
    const bool confirmed = RunEditor(*task, editor);
    if (confirmed && m_schedule.Contains(task)) {
        StoreTask(task);
        m_programs.Clear();
        UpdateTaskIcon(task);
    }
    OnRefresh();
    return confirmed;
}

bool CSchedDoc::RunEditor(CSchedTask& task, const TaskEditor& editor)
{
    const EditingScope editing(m_schedule, task);
    CSchedTask before;
    before.Copy(task);
    CSchedTask edited;
    edited.Copy(before);
    if (!editor(edited))
        return false;

    const auto lock = m_schedule.Lock();
    task.ApplyEdit(before, edited);
    task.ComputeNextLaunch(GetCurrentSchedTime());
    return true;
}

void CSchedDoc::RenameTask(TaskPtr task, const CString& name)
{
    if (!m_schedule.Contains(task))
        return;
    task->SetName(name);
    m_tray.UpdateTaskIcon(task);
    StoreTask(task);
}

void CSchedDoc::StoreTask(const TaskPtr& task)
{
    if (!task->Save())
        SchedMessageBox(FormatText(IDS_CANNOT_SAVE_TASK, task->GetName()), MB_OK | MB_ICONEXCLAMATION);
}

void CSchedDoc::DeleteTask(TaskPtr task, bool ask)
{
    const InUse use(*this);
    if (ask && SchedMessageBox(FormatText(IDS_ASK_DELETE_TASK, task->GetName()), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (!RemoveTask(task))
        SchedMessageBox(FormatText(IDS_CANNOT_DELETE_TASK, task->GetName()), MB_OK | MB_ICONEXCLAMATION);
    UpdateAllViews();
}

bool CSchedDoc::RemoveTask(const TaskPtr& task)
{
    if (!m_schedule.RemoveTask(task))
        return false;
    m_engine.CancelRun(*task);
    m_tray.RemoveTaskIcon(task);
    if (m_selection.task == task)
        m_selection.task.reset();
    return true;
}

void CSchedDoc::OnTrayIconClick(UINT iconId)
{
    const TaskPtr task = m_tray.GetTask(iconId);
    if (!task)
        return;
    MessageBeep(task->IsRunning() ? MB_ICONEXCLAMATION : MB_OK);
    RunTaskNow(task);
}

void CSchedDoc::UpdateTaskIcon(const TaskPtr& task)
{
    task->SetImageIndex(kUnresolvedImage);
    if (!task->HasFlag(TaskFlag::TrayIcon))
        m_tray.UpdateTaskIcon(task);
    else if (GetTaskImage(*task); !m_tray.UpdateTaskIcon(task))
        SchedMessageBox(LoadText(IDS_TRAY_FULL), MB_OK);
}

int CSchedDoc::GetTaskImage(CSchedTask& task)
{
    if (task.GetImageIndex() == kUnresolvedImage)
        task.SetImageIndex(FindTaskImage(task));
    return task.GetImageIndex();
}

int CSchedDoc::FindTaskImage(CSchedTask& task)
{
    if (task.GetKind() == TaskKind::Message)
        return kMessageImage;
    if (task.GetScript().IsEmpty())
        return kEmptyProgramImage;
    const std::optional<ResolvedCommand> command = GetExecutable(task, m_programs);
    return command ? m_images.GetImageOfFile(command->file) : kMissingProgramImage;
}
