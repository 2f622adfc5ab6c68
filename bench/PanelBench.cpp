/*
 * Three rows measure a panel on a directory of 50,000 files: opening it, marking all of it, and
 * the heap memory it takes. The fixture creates the directory and puts the left panel's cursor on
 * it. Enter only presses the Return key there, so Leave has to run before each Enter to bring the
 * cursor back.
 */
#include "Bench.h"

#include "support/Linux.h"
#include "support/PanelsTest.h"

namespace {

constexpr int kFileCount = 50'000;
constexpr int kRereads = 20;

/// What the process's heaps have handed out, with their bookkeeping.
double BytesInUse()
{
    // Without a buffer the call only answers how many heaps there are, which sizes the vector for
    // the second call.
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
    double bytes = 0;
    for (HANDLE heap : heaps) {
        // The zeroed entry makes HeapWalk begin at the first block of the heap; it answers false
        // after the last one.
        for (PROCESS_HEAP_ENTRY block{}; HeapWalk(heap, &block);) {
            // The walk also reports free and uncommitted ranges, which must not count as memory in
            // use.
            if (block.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                bytes += block.cbData + block.cbOverhead;
        }
    }
    return bytes;
}

/// The left panel has its cursor on a directory of many files.
class BigDirectory : public PanelsTest {
protected:
    void SetUp() override
    {
        Linux(FormatText("mkdir big; cd big; seq -f 'Quarterly report %%05g.txt' %u | xargs -d '\\n' touch", kFileCount)
                  .View());
        PanelsTest::SetUp();
        Leave();
    }

    static void Leave()
    {
        Show(kLeftColumn, "", "big");
        PumpMessages();
    }

    static void Enter()
    {
        List().SendMessage(WM_KEYDOWN, VK_RETURN);
        // SendMessage returns once the key has been handled, and this paints at once instead of
        // when the queue is next empty, so a timed turn includes both.
        List().UpdateWindow();
        EXPECT_EQ(List().GetCount(), kFileCount + 1);
    }
};

} // namespace

BENCH_ROW(BigDirectory, "panel-open", 2)
{
    CListBox bare;
    bare.Create(WS_CHILD | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, {}, Main(), 0);
    const auto findAndInsert = [&] {
        WIN32_FIND_DATA found;
        const UniqueFind search(FindFirstFile(TestPath("big\\*.*").c_str(), &found));
        bare.SetRedraw(false);
        // The entry that FindFirstFile itself delivers is not inserted. That leaves one dot entry
        // and the files, 50,001 strings, as many as the panel shows.
        while (FindNextFile(search.Get(), &found))
            bare.AddString(found.cFileName);
        EXPECT_EQ(bare.GetCount(), kFileCount + 1);
    };
    const auto reset = [&] {
        bare.ResetContent();
        Leave();
    };
    return MedianRatio({.ours = Enter, .baseline = findAndInsert, .reset = reset});
}

BENCH_ROW(BigDirectory, "panel-mark", 0.5)
{
    const auto markInvertAndCount = [] {
        List(kRightColumn).SelectByWildcard("*.*", MarkMode::Mark);
        // The two toggles cancel out: all files marked, none, then all again. The count below
        // would show it if one pass had missed an entry.
        List(kRightColumn).SelectByWildcard(nullptr, MarkMode::Toggle);
        List(kRightColumn).SelectByWildcard(nullptr, MarkMode::Toggle);
        List(kRightColumn).UpdateWindow();
        EXPECT_EQ(List(kRightColumn).CountSelectedItems(CountDepth::Sizes).MarkCount(), uint64_t{kFileCount});
    };
    Show(kRightColumn, "big");
    // Serves both sides: the marks on the right go for the next marking, and the left panel leaves
    // the directory for the next Enter.
    const auto reset = [] {
        List(kRightColumn).SelectByWildcard(nullptr, MarkMode::Unmark);
        Leave();
    };
    return MedianRatio({.ours = markInvertAndCount, .baseline = Enter, .reset = reset});
}

// Unlike its neighbours this row answers bytes for each file and not a ratio of times: a growth of
// 20,000,000 bytes would give 400.
BENCH_ROW(BigDirectory, "panel-memory", 600)
{
    const double before = BytesInUse();
    Enter();
    const double shown = BytesInUse();
    for (int reread = 0; reread < kRereads; ++reread)
        List().Refresh(true);
    // Measured from the first showing, so that it holds only what the rereads have added and not
    // the entries themselves.
    const double growth = BytesInUse() - shown;
    // Less than a byte for each entry is the system's own caches.
    EXPECT_LT(growth, kFileCount);
    AddRemark(FormatText("bytes an entry; %d bytes more after %d rereads", static_cast<int>(growth), kRereads).Str());
    return (shown - before) / kFileCount;
}
