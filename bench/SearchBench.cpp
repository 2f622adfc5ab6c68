/*
 * Times the Find Files dialog on the large tree against a bare walk through the same tree. All
 * turns run in one callback inside the modal dialog, which starts each search, pumps messages
 * until it is over and checks the results. Both rows expect the same ten hits, by a name pattern
 * or as duplicates.
 */
#include "Bench.h"
#include "LargeTree.h"

#include "resources/SearchIds.h"
#include "search/FindFilesDlg.h"
#include "search/FoundFileList.h"
#include "support/Dialogs.h"
#include "support/Files.h"
#include "support/HostAppTest.h"
#include "support/Linux.h"

#include <algorithm>

namespace {

/// Times the dialog from Start to its summary.
double MeasureSearch(const char* patterns, bool duplicates)
{
    LargeTree::Make();
    const WalkCounts all{LargeTree::kDirectories, LargeTree::kFiles};
    double ratio = 0;
    // Has to come before DoModal, which returns only when the callback has dismissed the dialog;
    // by then `ratio` is set.
    ExpectDialog("Find Files", [&](Window dialog) {
        dialog.Item(IDC_FIND_PATTERNS).SetText(patterns);
        dialog.Item(IDC_FIND_DUPLICATES).SetChecked(duplicates);
        const auto search = [&] {
            dialog.Item(IDC_SEARCH_START).Click();
            const Window toPanel = dialog.Item(IDC_SEARCH_TO_PANEL);
            // The button becomes enabled when the results are there. Until then the callback holds
            // up the dialog's own message loop, so it has to pump messages itself.
            while (!toPanel.IsEnabled())
                AfxGetApp()->PumpMessage();
            const Window list = dialog.Item(IDC_SEARCH_RESULTS);
            std::vector<std::string> folders = list.Items(CFoundFileList::kFolder);
            std::ranges::sort(folders);
            EXPECT_EQ(folders, LargeTree::HitFolders());
            EXPECT_EQ(list.Items(), std::vector<std::string>(LargeTree::kHits, "hit.log"));
        };
        ratio = MedianRatio({.ours = search,
                             .baseline = [&] { EXPECT_EQ(BareWalk(ToWide(TestFolder())), all); },
                             .reset = [&] { dialog.Send(WM_COMMAND, IDC_SEARCH_NEW); }});
        dialog.Item(IDCANCEL).Click();
    });
    CFindFilesDlg(nullptr).DoModal();
    return ratio;
}

} // namespace

BENCH_ROW(HostAppTest, "find-names", 1.5)
{
    return MeasureSearch("*.log", false);
}

BENCH_ROW(HostAppTest, "find-duplicates", 2)
{
    // "hit.log" is the only name in the tree that occurs more than once, so a search for
    // duplicates among all 100,000 files must answer the same ten folders.
    return MeasureSearch("*.*", true);
}
