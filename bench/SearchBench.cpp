#include "Bench.h"

#include "resources/SearchIds.h"
#include "search/FindFilesDlg.h"
#include "support/Dialogs.h"
#include "support/Files.h"
#include "support/HostAppTest.h"
#include "support/Linux.h"

namespace {

constexpr size_t kFileCount = 50'000;
constexpr int kHitCount = 10;

size_t CountFiles(const std::string& folder)
{
    size_t count = 0;
    WIN32_FIND_DATAA found;
    const UniqueFind search(FindFirstFileA((folder + "\\*.*").c_str(), &found));
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            ++count;
        else if (found.cFileName[0] != '.')
            count += CountFiles(folder + '\\' + found.cFileName);
    } while (FindNextFileA(search.Get(), &found));
    return count;
}

/// Times the dialog from Start to its summary.
double MeasureSearch(const char* patterns, bool duplicates)
{
    Linux("for d in $(seq 500); do mkdir $d; seq -f \"$d/Report $d-%g.txt\" 100; done | xargs -d '\\n' touch;"
          "for d in $(seq 10); do mv \"$d/Report $d-1.txt\" $d/hit.log; done");
    double ratio = 0;
    ExpectDialog("Find Files", [&](Window dialog) {
        dialog.Item(IDC_FIND_PATTERNS).SetText(patterns);
        dialog.Item(IDC_FIND_DUPLICATES).SetChecked(duplicates);
        const auto search = [&] {
            dialog.Item(IDC_SEARCH_START).Click();
            const Window toPanel = dialog.Item(IDC_SEARCH_TO_PANEL);
            while (!toPanel.IsEnabled())
                AfxGetApp()->PumpMessage();
            EXPECT_EQ(dialog.Item(IDC_SEARCH_RESULTS).ItemCount(), kHitCount);
        };
        ratio = MedianRatio({.ours = search,
                             .baseline = [] { EXPECT_EQ(CountFiles(TestFolder()), kFileCount); },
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
    return MeasureSearch("*.*", true);
}
