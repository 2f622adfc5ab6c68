#include "Bench.h"

#include "framework/Handle.h"
#include "framework/Path.h"
#include "support/Files.h"
#include "support/Wait.h"
#include "support/Window.h"

namespace {

/// One program at a time, which need not be one of ours.
class Launcher {
public:
    ~Launcher() { End(); }

    void StartUntilPainted(const std::string& program)
    {
        STARTUPINFO startup{.cb = sizeof startup};
        PROCESS_INFORMATION started{};
        ASSERT_TRUE(
            CreateProcess(program.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started));
        m_process.Reset(started.hProcess);
        const UniqueKernelObject thread(started.hThread);
        // A program is idle once its queue is empty, which it is not while a window waits to be painted.
        WaitForInputIdle(m_process.Get(), std::chrono::milliseconds(kWaitTimeout).count());
        ASSERT_SOON(!OpenWindows().empty() && !GetUpdateRect(OpenWindows().front(), nullptr, FALSE));
    }

    void End()
    {
        if (m_process && TerminateProcess(m_process.Get(), 0))
            WaitForSingleObject(m_process.Get(), INFINITE);
        m_process.Reset();
        EXPECT_SOON(OpenWindows().empty());
    }

private:
    UniqueKernelObject m_process;
};

} // namespace

BENCH_ROW(testing::Test, "start", 2.0)
{
    Launcher launcher;
    return MedianRatio({.ours = [&] { launcher.StartUntilPainted(ProgramPath("yk.exe")); },
                        .baseline = [&] { launcher.StartUntilPainted("C:\\windows\\notepad.exe"); },
                        .reset = [&] { launcher.End(); },
                        .rounds = 9});
}
