#pragma once

#include "SchedTray.h"
#include "SystemEnvironment.h"
#include "TaskImages.h"
#include "engine/SchedEngine.h"
#include "framework/Document.h"
#include "model/CommandLine.h"

#include <shellapi.h>

/// The entry that the user has chosen; it outlives a change of view.
struct SchedSelection {
    SchedTime time = kNever;
    TaskPtr task;
};

/// Lets the user change a working copy of a task, and answers whether the user has confirmed it.
using TaskEditor = std::function<bool(CSchedTask& copy)>;

/// Whether the task's command line names something that can be started; if not, the user is told.
bool CheckExecutable(CSchedTask& task);

/// The scheduler's one document. It owns the tasks, the settings, the engine and the tray icons, and carries out what
/// the views ask for. It belongs to the thread of the user interface.
class CSchedDoc : public CDocument {
public:
    CSchedDoc();

    bool OnNewDocument() override;
    void OnCloseDocument() override;

    CSchedule& GetSchedule() { return m_schedule; }
    CSchedSettings& GetSettings() { return m_settings; }
    /// Tells the user when that fails.
    void SaveSettings();
    HIMAGELIST GetSmallImages() const { return m_images.Get(); }
    /// The task's image in the lists. A program is looked for when its task is first shown, and each name only once.
    int GetTaskImage(CSchedTask& task);

    /// Registers a sound without a file under the first free number. Answers kNoSound when that fails.
    int AddSound(const CString& label);

    /// The editor that the user knows: the task's property sheet.
    TaskEditor GetSheetEditor();

    // In these four, the time kNever stands for now.
    /// Asks for the kind of a new task and opens its sheet.
    void NewTask(SchedTime time);
    /// Adds a task if the user confirms it.
    void NewTask(SchedTime time, TaskKind kind, const TaskEditor& editor);
    /// Adds a message without asking.
    void NewTask(SchedTime time, const CString& text);
    /// Offers a program task made of the files, and finishes the drop.
    void AddDroppedFiles(HDROP drop, SchedTime time, const TaskEditor& editor);

    // These take their own share of the task, since the caller's may go while a dialog is open.
    bool EditTask(TaskPtr task, const TaskEditor& editor);
    void RenameTask(TaskPtr task, const CString& name);
    void DeleteTask(TaskPtr task, bool ask);
    void RunTaskNow(const TaskPtr& task) { m_engine.RunTaskNow(task); }
    void OnTrayIconClick(UINT iconId);

    /// Deletes the tasks that have marked themselves, and updates the views. Does nothing while a task is being edited.
    void OnRefresh();

    /// Answers true when the session must not end yet.
    bool RunEndOfSessionTasks();
    void ResumeSession();
    void SetSessionEnding() { m_engine.SetSessionEnding(); }

    const SchedSelection& GetSelection() const { return m_selection; }
    void SetSelection(SchedSelection selection) { m_selection = std::move(selection); }
    /// The day of the Day and Week views; never in the past.
    SchedTime GetShownDate() const;
    /// Updates every view but the sender.
    void SetShownDate(SchedTime date, CView* sender = nullptr);

protected:
    const MessageMap& GetMessageMap() const override;

private:
    void LoadAll();
    void OfferTask(const TaskPtr& task, const TaskEditor& editor);
    void AddTask(const TaskPtr& task);
    bool RunEditor(CSchedTask& task, const TaskEditor& editor);
    void StoreTask(const TaskPtr& task);
    bool RemoveTask(const TaskPtr& task);
    void UpdateTaskIcon(const TaskPtr& task);
    int FindTaskImage(CSchedTask& task);

    bool IsEngineState(EngineState state) const { return m_engine.IsEngineState(state); }
    /// Switches between Running and Suspended, and shows it in the tray.
    void SetEngineState(EngineState state);
    void OnCustomize();
    void ReportUnsavedTasks();
    void OnGrid();
    void OnUpdateGrid(CCmdUI& ui);

    CSchedSettings m_settings;
    CSchedule m_schedule;
    CSystemEnvironment m_environment;
    CTaskImages m_images;
    CProgramLookup m_programs;
    CSchedTray m_tray{m_settings};
    CSchedEngine m_engine{m_schedule, m_settings, m_environment};
    bool m_isFirstStartupOfDay = false;
    SchedSelection m_selection;
    SchedTime m_shownDate = kNever;
};
