#pragma once

#include "model/Schedule.h"

// What the Overview says about a task.

CString GetScheduleText(const CSchedTask& task, SchedTime now);
CString GetNextLaunchText(const CSchedTask& task, SchedTime now);
/// The run state with its reason and duration. `schedule` names the semaphore that the task waits for.
CString GetStatusText(const CSchedTask& task, const CSchedule& schedule, SchedTime now);
