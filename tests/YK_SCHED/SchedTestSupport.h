#pragma once

#include "SchedApp.h"
#include "framework/Handle.h"
#include "model/CommandLine.h"
#include "model/SchedTask.h"
#include "support/Files.h"
#include "support/Times.h"

#include <gmock/gmock.h>

#include <ostream>

inline void PrintTo(const TaskStatus& status, std::ostream* out)
{
    *out << "status " << status.id << " with " << status.argument;
}

/// A local time on a day of June 2030, whose 3rd is a Monday.
inline SchedTime June(int day, int hour, int minute, int second = 0)
{
    return LocalTime(2030, 6, day, hour, minute, second).GetTime();
}

/// The fields are texts as the user types them.
inline CSchedSets MakeSets(const char* minutes, const char* hours = "*", const char* days = "*",
                           const char* months = "*")
{
    CSchedSets sets;
    EXPECT_TRUE(sets.ParseField(SchedField::Minute, minutes) && sets.ParseField(SchedField::Hour, hours) &&
                sets.ParseField(SchedField::Day, days) && sets.ParseField(SchedField::Month, months));
    sets.FillEmptyFields();
    return sets;
}

/// See child/Main.cpp.
inline CString ChildCommand(const CString& arguments)
{
    return QuotePath(ProgramPath("sched_child.exe")) + ' ' + arguments;
}

/// Keeps the programs that were started with its command line running for as long as it is closed.
class ChildGate {
public:
    ~ChildGate() { Open(); }

    CString GetCommand() const { return ChildCommand("0 " + m_name); }
    void Open() const { SetEvent(m_event.Get()); }

private:
    static inline int s_count = 0;
    CString m_name = FormatText("gate%d-%d", GetCurrentProcessId(), ++s_count);
    UniqueKernelObject m_event{CreateEventA(nullptr, TRUE, FALSE, m_name)};
};

/// For tests that need the scheduler's profile but not its window.
class SchedProfileTest : public testing::Test {
protected:
    CSchedApp m_app;
};
