#pragma once

#include "framework/PropertySheet.h"
#include "model/SchedTask.h"
#include "pages/KeyCombos.h"
#include "pages/NumberEdit.h"

// The later pages of a task's sheet. Each shows its part of the working copy and writes it back in OnOK.

/// The reminder, the conditions of the launch and its deadline.
class CAdvancedPage : public CPropertyPage {
public:
    explicit CAdvancedPage(CSchedTask& task);

    void OnOK() override;

protected:
    const MessageMap& GetMessageMap() const override;
    bool OnInitDialog() override;

private:
    void EnableEdits();

    CSchedTask& m_task;
};

/// The sounds of the four events of a task.
class CSoundPage : public CPropertyPage {
public:
    CSoundPage(CSchedTask& task, CSchedDoc& doc);

    void OnOK() override;

protected:
    bool OnInitDialog() override;

private:
    struct Row {
        TaskEvent event;
        UINT soundId;
        CSoundCombo sound;
    };

    CSchedTask& m_task;
    std::array<Row, 4> m_rows;
};

/// The semaphores that a task sets when it starts, succeeds and fails.
class CSemaphorePage : public CPropertyPage {
public:
    CSemaphorePage(CSchedTask& task, CSchedDoc& doc);

    void OnOK() override;

protected:
    bool OnInitDialog() override;

private:
    struct Row {
        SemaphoreUse use;
        UINT semaphoreId;
        UINT stateId;
        CSemaphoreCombo semaphore;
        CComboBox state = {};
    };

    CSchedTask& m_task;
    std::array<Row, 3> m_rows;
};

/// The tasks that follow a success and a failure.
class CRunAfterPage : public CPropertyPage {
public:
    CRunAfterPage(CSchedTask& task, CSchedDoc& doc);

    void OnOK() override;

protected:
    bool OnInitDialog() override;

private:
    struct Row {
        RunOutcome outcome;
        UINT taskId;
        SpinEdit minutes;
        CTaskCombo task;
    };

    CSchedTask& m_task;
    std::array<Row, 2> m_rows;
};
