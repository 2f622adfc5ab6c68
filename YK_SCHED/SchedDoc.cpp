// The document's life cycle and its commands.

#include "SchedDoc.h"

#include "SchedFrame.h"
#include "SchedMessageBox.h"
#include "framework/MessageMap.h"
#include "framework/WinApp.h"
#include "model/Autostart.h"
#include "pages/OptionsSheet.h"

#include <algorithm>

CSchedDoc::CSchedDoc()
{
    m_settings.Load();
    m_isFirstStartupOfDay = m_settings.RecordStart(GetCurrentSchedTime());
    m_settings.Save();
    RegisterDefaultSounds();
}

const MessageMap& CSchedDoc::GetMessageMap() const
{
    static const MessageMap map =
        MessageMapFor<CSchedDoc>(CCmdTarget::GetMessageMap())
            .Command(ID_FILE_NEW, [](CSchedDoc& doc) { doc.NewTask(kNever); })
            .Command(ID_CUSTOMIZE, &CSchedDoc::OnCustomize)
            .Command(ID_REFRESH, &CSchedDoc::OnRefresh)
            .Command(ID_SUSPEND, [](CSchedDoc& doc) { doc.SetEngineState(EngineState::Suspended); })
            .Update(ID_SUSPEND, [](CSchedDoc& doc, CCmdUI& ui) { ui.Enable(doc.IsEngineState(EngineState::Running)); })
            .Command(ID_RESUME, [](CSchedDoc& doc) { doc.SetEngineState(EngineState::Running); })
            .Update(ID_RESUME, [](CSchedDoc& doc, CCmdUI& ui) { ui.Enable(doc.IsEngineState(EngineState::Suspended)); })
            .Command(ID_SUSPEND_RESUME,
                     [](CSchedDoc& doc) {
                         doc.SetEngineState(doc.IsEngineState(EngineState::Suspended) ? EngineState::Running
                                                                                      : EngineState::Suspended);
                     })
            .Update(ID_SUSPEND_RESUME,
                    [](CSchedDoc& doc, CCmdUI& ui) { ui.SetCheck(doc.IsEngineState(EngineState::Suspended)); })
            .Command(ID_VIEW_GRID, &CSchedDoc::OnGrid)
            .Update(ID_VIEW_GRID, &CSchedDoc::OnUpdateGrid)
            .Command(ID_CHIME, [](CSchedDoc& doc) { doc.m_tray.HourlyChime(); })
            .Command(ID_UPDATE_MAIN_ICON, [](CSchedDoc& doc) { doc.m_tray.UpdateMainIcon(); })
            .Command(ID_REPORT_UNSAVED, &CSchedDoc::ReportUnsavedTasks);
    return map;
}

bool CSchedDoc::OnNewDocument()
{
    const bool wasOpened = m_images.Get() != nullptr;
    const HWND window = *AfxGetMainWnd();
    if (wasOpened || !m_images.Create() || !m_tray.Open(window, m_images.Get()))
        return false;
    m_environment.SetWindow(window);
    LoadAll();
    // The session may have ended while a question about a task was open.
    if (GetViews().empty())
        return false;

    SetAutostart(true);
    m_tray.UpdateMainIcon();
    if (!m_engine.StartEngine(m_isFirstStartupOfDay))
        SchedMessageBox(LoadText(IDS_CANNOT_START_ENGINE), MB_OK | MB_ICONERROR);
    return true;
}

void CSchedDoc::LoadAll()
{
    m_schedule.LoadAll(
        [] { return SchedMessageBox(LoadText(IDS_ASK_DELETE_CORRUPT), MB_YESNO | MB_ICONQUESTION) == IDYES; });
    for (const TaskPtr& task : m_schedule.GetTasks())
        UpdateTaskIcon(task);
}

void CSchedDoc::OnCloseDocument()
{
    m_engine.StopEngine();
    m_tray.Close();
    CDocument::OnCloseDocument();
}

void CSchedDoc::ReportUnsavedTasks()
{
    // The engine's threads tell of their failed writes through this command, since they may open no box.
    const std::vector<CString> names = m_engine.TakeUnsavedTasks();
    if (names.empty())
        return;
    CString list = names.front();
    for (std::size_t index = 1; index < names.size(); ++index)
        list += "\", \"" + names[index];
    SchedMessageBox(FormatText(IDS_CANNOT_SAVE_LAUNCH, list), MB_OK | MB_ICONEXCLAMATION);
}

void CSchedDoc::SaveSettings()
{
    if (!m_settings.Save())
        SchedMessageBox(LoadText(IDS_CANNOT_SAVE_SETTINGS), MB_OK | MB_ICONEXCLAMATION);
}

int CSchedDoc::AddSound(const CString& label)
{
    const int nextFree = m_settings.GetNextFreeSound();
    int sound = kDayChime;
    for (CString taken; sound < nextFree && ReadSoundLabel(sound, taken);)
        ++sound;
    if (!WriteSoundEvent(sound, label))
        return kNoSound;
    if (sound >= nextFree) {
        m_settings.SetNextFreeSound(sound + 1);
        SaveSettings();
    }
    return sound;
}

void CSchedDoc::OnRefresh()
{
    m_environment.OnRefreshTaken();
    const std::vector<TaskPtr> tasks = m_schedule.GetTasks();
    if (std::ranges::any_of(tasks, &CSchedTask::IsBeingEdited))
        return;
    // A task whose key cannot be removed stays, disabled, for the user to delete.
    for (const TaskPtr& task : tasks) {
        if (task->GetRunState() == RunState::MarkedForDeletion)
            RemoveTask(task);
    }
    UpdateAllViews();
}

void CSchedDoc::SetEngineState(EngineState state)
{
    m_engine.SetEngineState(state);
    m_tray.SetSuspended(IsEngineState(EngineState::Suspended));
}

void CSchedDoc::OnCustomize()
{
    COptionsSheet(*this).DoModal();
    m_tray.UpdateMainIcon();
    UpdateAllViews();
}

void CSchedDoc::OnGrid()
{
    m_settings.SetGridShown(!m_settings.IsGridShown());
    SaveSettings();
    UpdateAllViews();
}

void CSchedDoc::OnUpdateGrid(CCmdUI& ui)
{
    const auto* frame = dynamic_cast<CSchedFrame*>(AfxGetMainWnd());
    ui.Enable(frame && frame->IsDayWeekLayout());
    ui.SetCheck(m_settings.IsGridShown());
}

bool CSchedDoc::RunEndOfSessionTasks()
{
    const bool stillRunning = m_engine.RunEndOfSessionTasks();
    m_tray.SetSuspended(IsEngineState(EngineState::Suspended));
    return stillRunning;
}

void CSchedDoc::ResumeSession()
{
    m_engine.ResumeSession();
    m_tray.SetSuspended(IsEngineState(EngineState::Suspended));
}

SchedTime CSchedDoc::GetShownDate() const
{
    return std::max(m_shownDate, GetCurrentSchedTime());
}

void CSchedDoc::SetShownDate(SchedTime date, CView* sender)
{
    m_shownDate = date;
    UpdateAllViews(sender);
}
