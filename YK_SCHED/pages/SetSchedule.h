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
    CSchedTask& m_task;
    CWhatPage m_what;
    CWhenPage m_when;
    CAdvancedPage m_advanced;
    CSoundPage m_sounds;
    CSemaphorePage m_semaphores;
    CRunAfterPage m_runAfter;
};
