#pragma once

#include "framework/PropertySheet.h"
#include "pages/KeyCombos.h"
#include "pages/WhenDialogs.h"

/// A task's schedule: a choice of its kind, the dialog of that kind, and the semaphore that must be On.
class CWhenPage : public CPropertyPage {
public:
    CWhenPage(CSchedTask& task, CSchedDoc& doc);

    /// Writes the dialog that is shown into the task; false, changing nothing, when its contents are invalid.
    bool ApplyCurrent();
    void OnOK() override;

protected:
    const MessageMap& GetMessageMap() const override;
    bool OnInitDialog() override;

private:
    void SwitchKind(ScheduleKind kind);
    bool OnKindButton(UINT id);

    CSchedTask& m_task;
    SchedTime m_opened = kNever;
    std::unique_ptr<CWhenDialog> m_dialog;
    CSemaphoreCombo m_semaphore;
};
