#pragma once

#include "SchedDoc.h"
#include "SchedFrame.h"
#include "SchedTestSupport.h"
#include "res/SchedIds.h"
#include "support/AppTest.h"

/// Tests that run inside the whole scheduler.
class SchedAppTest : public AppTest<CSchedApp> {
protected:
    CSchedFrame& Frame() { return dynamic_cast<CSchedFrame&>(*m_app.GetMainWnd()); }
    CSchedDoc& Doc() { return dynamic_cast<CSchedDoc&>(*Frame().GetActiveDocument()); }

    /// A message that is not due for years.
    TaskPtr AddMessage(const CString& name, SchedTime time = June(3, 10, 0))
    {
        Doc().NewTask(time, name);
        return Doc().GetSchedule().GetTasks().back();
    }
};
