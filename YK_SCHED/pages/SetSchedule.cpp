#include "pages/SetSchedule.h"

#include "SchedDoc.h"
#include "SchedMessageBox.h"
#include "framework/Path.h"
#include "res/PageIds.h"

namespace {

enum PageIndex { kWhatPage, kWhenPage };

constexpr UINT kNoControl = 0;

bool AskToKeep(UINT questionId)
{
    return SchedMessageBox(LoadText(questionId), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

bool IsEverLaunched(const CSchedTask& task)
{
    if (task.HasFlag(TaskFlag::Boot))
        return true;
    CSchedTask trial;
    trial.Copy(task);
    trial.ComputeNextLaunch(GetCurrentSchedTime());
    return trial.GetNextLaunch() != kNever;
}

} // namespace

CSetSchedule::CSetSchedule(CSchedTask& task, CSchedDoc& doc)
    : CPropertySheet(LoadText(IDS_SET_SCHEDULE)), m_task(task), m_what(task), m_when(task, doc), m_advanced(task),
      m_sounds(task, doc), m_semaphores(task, doc), m_runAfter(task, doc)
{
    AddPage(m_what);
    AddPage(m_when);
    AddPage(m_advanced);
    AddPage(m_sounds);
    AddPage(m_semaphores);
    AddPage(m_runAfter);
}

bool CSetSchedule::Apply()
{
    if (!m_when.ApplyCurrent()) {
        Refuse({kWhenPage, kNoControl, LoadText(IDS_WHEN_INCORRECT)});
        return false;
    }
    if (!CPropertySheet::Apply())
        return false;
    if (const std::optional<Refusal> refusal = FindFault()) {
        Refuse(*refusal);
        return false;
    }
    if (!IsProgramAccepted()) {
        SetActivePage(kWhatPage);
        return false;
    }
    // Such a task may still be run by hand or after another, so the user may keep it.
    if (!IsEverLaunched(m_task) && !AskToKeep(IDS_ASK_KEEP_NEVER)) {
        SetActivePage(kWhenPage);
        return false;
    }
    return true;
}

std::optional<CSetSchedule::Refusal> CSetSchedule::FindFault() const
{
    const bool isProgram = m_task.GetKind() == TaskKind::Program;
    // The name stands for the task in every list.
    if (CString(m_task.GetName()).Trim().IsEmpty())
        return Refusal{kWhatPage, IDC_TASK_TEXT, LoadText(isProgram ? IDS_DESCRIPTION_MISSING : IDS_MESSAGE_MISSING)};
    if (isProgram && !m_task.GetFolder().IsEmpty() && !IsFolder(m_task.GetWorkingFolder()))
        return Refusal{kWhatPage, IDC_WORKING_FOLDER, FormatText(IDS_WORKING_FOLDER_MISSING, m_task.GetFolder())};
    return std::nullopt;
}

/// A task that runs nothing may yet set semaphores and start others, so the user may keep it.
bool CSetSchedule::IsProgramAccepted()
{
    if (m_task.GetKind() != TaskKind::Program)
        return true;
    if (!m_task.GetScript().IsEmpty())
        return CheckExecutable(m_task);
    return AskToKeep(IDS_ASK_KEEP_EMPTY_COMMAND);
}

void CSetSchedule::Refuse(const Refusal& refusal)
{
    SchedMessageBox(refusal.reason, MB_OK | MB_ICONINFORMATION);
    SetActivePage(refusal.page);
    if (refusal.controlId != kNoControl) {
        const CPropertyPage& page = GetPage(refusal.page);
        page.GotoDlgCtrl(page.GetDlgItem(refusal.controlId));
    }
}
