#include "pages/SetSchedule.h"

#include "SchedDoc.h"
#include "SchedMessageBox.h"
#include "res/PageIds.h"

namespace {

enum PageIndex { kWhatPage, kWhenPage };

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
        SchedMessageBox(LoadText(IDS_WHEN_INCORRECT), MB_OK | MB_ICONINFORMATION);
        SetActivePage(kWhenPage);
        return false;
    }
    if (!CPropertySheet::Apply())
        return false;
    if (m_task.GetKind() == TaskKind::Program && !m_task.GetScript().IsEmpty() && !CheckExecutable(m_task)) {
        SetActivePage(kWhatPage);
        return false;
    }
    return true;
}
