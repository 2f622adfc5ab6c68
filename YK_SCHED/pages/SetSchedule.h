#pragma once

#include "pages/TaskPages.h"
#include "pages/WhatPage.h"
#include "pages/WhenPage.h"

/// The property sheet of a task. It works on a copy, which is complete and sound when the sheet ends with IDOK.
class CSetSchedule : public CPropertySheet {
public:
    CSetSchedule(CSchedTask& task, CSchedDoc& doc);

protected:
    bool Apply() override;

private:
    struct Refusal {
        int page;
        UINT controlId;
        CString reason;
    };

    /// What OK does not take, and where the user mends it.
    std::optional<Refusal> FindFault() const;
    bool IsProgramAccepted();
    void Refuse(const Refusal& refusal);

    CSchedTask& m_task;
    CWhatPage m_what;
    CWhenPage m_when;
    CAdvancedPage m_advanced;
    CSoundPage m_sounds;
    CSemaphorePage m_semaphores;
    CRunAfterPage m_runAfter;
};
