/*
 * Times the start of the scheduler up to its main window with different numbers of tasks in the
 * registry: 1,000 against 500, then 1,000 against none. Both sides of a row are the same function,
 * and a flag that the reset flips decides how many tasks the next start meets. This holds only if
 * one reset precedes each turn and ours comes first.
 */
#include "bench/Bench.h"

#include "framework/RegKey.h"
#include "support/Program.h"
#include "support/Wait.h"

namespace {

constexpr char kTasksKey[] = "Software\\Ostrevan\\Yarrek Kovist\\yk_sched\\Sheduled Tasks";
constexpr std::uint32_t kSmallCount = 500;
constexpr std::size_t kDataSize = 120;
constexpr std::size_t kSetsSize = 20;
constexpr std::uint32_t kProgramKind = 1;

/// Program tasks that are never due; one in ten has lost its program.
void StoreTasks(std::uint32_t count)
{
    // Clears what the turn before has stored; otherwise a smaller count would leave old tasks
    // behind, and a count of zero would leave all of them.
    CRegKey::DeleteTree(HKEY_CURRENT_USER, kTasksKey);
    for (std::uint32_t id = 1; id <= count; ++id) {
        Bytes data(kDataSize);
        // Three 32-bit values, which take up the first 12 of the 120 bytes.
        ByteWriter(data).Seek(0).WriteU32(id).WriteU32(0).WriteU32(kProgramKind);
        const CRegKey key = CRegKey::Create(HKEY_CURRENT_USER, FormatText("%s\\Task_%08X", kTasksKey, id));
        key.WriteBinary("Data", data);
        key.WriteBinary("Sets", Bytes(kSetsSize));
        key.WriteString("Name", FormatText("Task %d", id));
        key.WriteString("Script", FormatText(id % 10 == 0 ? "gone.exe note%d.txt" : "notepad.exe note%d.txt", id));
        key.WriteString("Folder", "");
    }
}

} // namespace

BENCH_ROW(testing::Test, "sched-growth", 2.5)
{
    std::optional<Program> scheduler;
    Window frame;
    bool isLargeTurn = false;
    const auto start = [&] { frame = scheduler.emplace("yk_sched.exe").MainWindow(); };
    const auto prepareNextTurn = [&] {
        // The running program has to end and its window to go before the tasks are replaced, so
        // that the next start does not overlap with it.
        scheduler.reset();
        EXPECT_SOON(!frame.Exists());
        isLargeTurn = !isLargeTurn;
        StoreTasks(isLargeTurn ? 2 * kSmallCount : kSmallCount);
    };
    return MedianRatio({.ours = start, .baseline = start, .reset = prepareNextTurn});
}

BENCH_ROW(testing::Test, "sched-start", 3.0)
{
    std::optional<Program> scheduler;
    Window frame;
    const auto start = [&] { frame = scheduler.emplace("yk_sched.exe").MainWindow(); };
    const auto stop = [&] {
        scheduler.reset();
        EXPECT_SOON(!frame.Exists());
    };
    bool isFullTurn = false;
    const auto prepareNextTurn = [&] {
        stop();
        // The first call turns the flag to true and stores 1,000 tasks for ours; the second stores
        // none for the baseline.
        isFullTurn = !isFullTurn;
        StoreTasks(isFullTurn ? 2 * kSmallCount : 0);
    };
    return MedianRatio({.ours = start, .baseline = start, .reset = prepareNextTurn});
}
