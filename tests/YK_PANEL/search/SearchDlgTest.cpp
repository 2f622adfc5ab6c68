#include "obj/Registry.h"
#include "resources/SearchIds.h"
#include "search/CleanupDlg.h"
#include "search/FindFilesDlg.h"
#include "support/Dialogs.h"
#include "support/Files.h"
#include "support/HostAppTest.h"
#include "support/Input.h"
#include "support/Linux.h"
#include "support/Screenshot.h"
#include "support/Wait.h"

#include <gmock/gmock.h>
#include <random>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

namespace {

class SearchDlg : public HostAppTest {
protected:
    static void InFindFiles(const std::function<void(Window)>& user)
    {
        ExpectDialog("Find Files", [user](Window dialog) {
            user(dialog);
            dialog.Item(IDCANCEL).Click();
        });
        CFindFilesDlg(nullptr).DoModal();
    }

    static void InCleanup(const std::function<void(Window)>& user)
    {
        ExpectDialog("Cleanup", [user](Window dialog) {
            user(dialog);
            dialog.Item(IDCANCEL).Click();
        });
        CCleanupDlg().DoModal();
    }

    static void WaitForEnd(Window dialog) { ASSERT_SOON(dialog.Item(IDC_SEARCH_TO_PANEL).IsEnabled()); }

    static std::vector<std::string> Search(Window dialog)
    {
        dialog.Item(IDC_SEARCH_START).Click();
        WaitForEnd(dialog);
        return dialog.Item(IDC_SEARCH_RESULTS).Items();
    }

    static std::string Status(Window dialog) { return dialog.Descendants(STATUSCLASSNAME).at(0).Items().at(0); }
    static int Height(Window window) { return CRect(window.Rect()).Height(); }

    /// Starts a search that must be refused, and answers why.
    std::string Refusal(Window dialog)
    {
        app->answers = {IDOK};
        dialog.Item(IDC_SEARCH_START).Click();
        EXPECT_FALSE(dialog.Item(IDC_SEARCH_NEW).IsEnabled());
        return app->messages.empty() ? "" : app->messages.back().text.Str();
    }
};

TEST_F(SearchDlg, FindsInTheChosenPlacesAndSumsUp)
{
    const TestDrive drive('E');
    Linux("mkdir -p a/sub b; truncate -s 5G a/big.dat; chmod -w a/big.dat; printf 123 >a/sub/x.dat;"
          "printf 45 >b/x.dat; touch top.dat");
    InFindFiles([&](Window dialog) {
        const Window list = dialog.Item(IDC_SEARCH_RESULTS);
        const int collapsed = Height(dialog);
        EXPECT_EQ(dialog.Item(IDC_SEARCH_LOCATION).Text(), TestFolder());
        dialog.Item(IDC_FIND_PATTERNS).SetText("*.dat");
        dialog.Item(IDC_SEARCH_LOCATION).SetText("E:\\a");
        dialog.Item(IDC_FIND_WITHOUT_SUBFOLDERS).SetChecked();
        EXPECT_THAT(Search(dialog), ElementsAre("big.dat"));
        EXPECT_THAT(list.Items(CFoundFileList::kSize), ElementsAre("5368709120"));
        EXPECT_THAT(list.Items(CFoundFileList::kAttributes), ElementsAre("RA"));
        EXPECT_EQ(Status(dialog), "Found 5.36 GB in 1 file");
        EXPECT_GT(Height(dialog), collapsed);
        EXPECT_FALSE(dialog.Item(IDC_SEARCH_START).IsEnabled());

        dialog.Item(IDC_SEARCH_NEW).Click();
        EXPECT_EQ(Height(dialog), collapsed);
        dialog.Item(IDC_FIND_WHOLE_DRIVE).SetChecked();
        Search(dialog);
        EXPECT_THAT(list.Items(CFoundFileList::kFolder), UnorderedElementsAre("E:", "E:\\a", "E:\\a\\sub", "E:\\b"));
        EXPECT_EQ(list.Send(LVM_GETSELECTEDCOUNT), 1);

        dialog.Item(IDC_SEARCH_NEW).Click();
        dialog.Item(IDC_FIND_DUPLICATES).SetChecked();
        EXPECT_THAT(Search(dialog), ElementsAre("x.dat", "x.dat"));
        EXPECT_EQ(Status(dialog), "Found 5 bytes in 2 files");
    });
    InFindFiles([&](Window dialog) {
        EXPECT_THAT(dialog.Item(IDC_FIND_PATTERNS).Items(), ElementsAre("*.dat"));
        dialog.Item(IDC_FIND_PATTERNS).SetText("");
        EXPECT_THAT(Search(dialog), ElementsAre());
        EXPECT_EQ(Status(dialog), "No files found");
    });
}

TEST_F(SearchDlg, TheColumnsFitBesideTheScrollBarAndADateFitsItsColumn)
{
    Linux("for i in $(seq 40); do touch file$i.dat; done");
    InFindFiles([&](Window dialog) {
        dialog.Item(IDC_FIND_PATTERNS).SetText("*.dat");
        EXPECT_EQ(Search(dialog).size(), 40u);
        const auto& list = *CWnd::FromHandle<CListCtrl>(dialog.Item(IDC_SEARCH_RESULTS));
        int widths = 0;
        for (int column = CFoundFileList::kName; column <= CFoundFileList::kAttributes; ++column)
            widths += list.GetColumnWidth(column);
        EXPECT_LE(widths, list.GetClientRect().Width());
        EXPECT_GT(widths, list.GetClientRect().Width() - 5);
        char date[64] = {};
        ListView_GetItemText(list, 0, CFoundFileList::kDate, date, sizeof date);
        EXPECT_LE(ListView_GetStringWidth(list, date) + 12, list.GetColumnWidth(CFoundFileList::kDate)) << date;
        Screenshot("FindFilesColumns", dialog);
    });
}

TEST_F(SearchDlg, DoesNotStartWithFaultyCriteria)
{
    for (const int slot : {CRegistry::kFirstTemplate + 1, CRegistry::kFirstNamedFilter}) {
        AfxGetRegistry()->filters[slot].SetName("Broken");
        AfxGetRegistry()->filters[slot].SetExclude("[a *.doc");
    }
    InFindFiles([&](Window dialog) {
        dialog.Item(IDC_FIND_PATTERNS).SetText("[a");
        EXPECT_THAT(Refusal(dialog), HasSubstr("pattern is not valid"));
        dialog.Item(IDC_FIND_PATTERNS).SetText("a");
        dialog.Item(IDC_FIND_FILTER).Select("Broken");
        EXPECT_THAT(Refusal(dialog), HasSubstr("\"Broken\""));
    });
    InCleanup([&](Window dialog) {
        EXPECT_THAT(Refusal(dialog), HasSubstr("at least one template"));
        dialog.Item(IDC_CLEANUP_TEMPLATE).SetChecked();
        dialog.Item("Broken").SetChecked();
        EXPECT_THAT(Refusal(dialog), HasSubstr("\"Broken\""));
    });
}

TEST_F(SearchDlg, TakesUpWhatTheFilterDialogChanged)
{
    WriteTestFile("a.c");
    WriteTestFile("b.h");
    InFindFiles([&](Window dialog) {
        AfxGetRegistry()->filters[CRegistry::kFirstNamedFilter].SetInclude("*.h");
        dialog.Item(IDC_FIND_FILTER).Select(2);
        ExpectDialog("Filter", [](Window filter) { filter.Item(IDOK).Click(); });
        dialog.Item(IDC_SEARCH_EDIT).Click();
        EXPECT_THAT(Search(dialog), ElementsAre("b.h"));

        dialog.Item(IDC_SEARCH_NEW).Click();
        dialog.Item(IDC_FIND_PATTERNS).SetText("*.*");
        ExpectDialog("Filter", [](Window filter) {
            filter.Item("Clear").Click();
            filter.Item(IDOK).Click();
        });
        dialog.Item(IDC_SEARCH_EDIT).Click();
        EXPECT_THAT(Search(dialog), ElementsAre("a.c", "b.h"));
    });
    InCleanup([&](Window dialog) {
        ExpectDialog("Cleanup Templates", [](Window templates) {
            AfxGetRegistry()->filters[CRegistry::kFirstTemplate + 1].SetName("Odds & ends");
            templates.Item(IDCANCEL).Click();
        });
        dialog.Item(IDC_SEARCH_EDIT).Click();
        EXPECT_EQ(dialog.Item(IDC_CLEANUP_TEMPLATE + 1).Text(), "Odds && ends");
    });
}

TEST_F(SearchDlg, CleanupDeletesWhatIsSelectedOnTheChosenDriveAndSaysWhatStays)
{
    const TestDrive drive('E', "drive");
    for (const char* path : {"a.tmp", "b.tmp", "c.tmp", "d.tmp", "keep.doc", "sub\\keep.tmp"})
        WriteTestFile(std::string("drive\\") + path);
    WriteTestFile("precious.tmp", "precious");
    MakeSymlink("drive\\link.tmp", "precious.tmp");
    SetFileAttributes(TestPath("drive\\c.tmp").c_str(), FILE_ATTRIBUTE_READONLY);
    AfxGetRegistry()->filters[CRegistry::kFirstTemplate].SetInclude("*.tmp");
    InCleanup([&](Window dialog) {
        dialog.Item(IDC_SEARCH_LOCATION).Select("E:\\");
        EXPECT_EQ(dialog.Item(IDC_CLEANUP_FOLDER).Text(), "E:\\");
        dialog.Item(IDC_CLEANUP_TEMPLATE).SetChecked();
        ASSERT_THAT(Search(dialog), ElementsAre("a.tmp", "b.tmp", "c.tmp", "d.tmp"));
        const Window list = dialog.Item(IDC_SEARCH_RESULTS);
        ListView_SetItemState(list, 1, 0, LVIS_SELECTED);
        // A file may become a link after the search.
        Linux("ln -sf ../precious.tmp drive/d.tmp");
        app->answers = {IDOK};
        dialog.Item(IDC_CLEANUP_DELETE).Click();
        EXPECT_THAT(list.Items(), ElementsAre("b.tmp", "c.tmp", "d.tmp"));
        EXPECT_EQ(ListView_GetSelectedCount(list), 2u);
        EXPECT_EQ(list.Selection(), 1);
    });
    ASSERT_EQ(app->messages.size(), 1u);
    EXPECT_THAT(app->messages[0].text.Str(),
                testing::AllOf(HasSubstr("2 of the selected files"), HasSubstr("Read-only"),
                               HasSubstr("such a file:\nE:\\c.tmp"), HasSubstr("delete instead:\nE:\\d.tmp")));
    EXPECT_THAT(ListTestFolder("drive"),
                ElementsAre("b.tmp", "c.tmp", "d.tmp", "keep.doc", "link.tmp", "sub\\", "sub\\keep.tmp"));
    EXPECT_EQ(ReadTestFile("precious.tmp"), "precious");
}

TEST_F(SearchDlg, ADoubleClickOpensTheFileUnderIt)
{
    WriteTestFile("a.bat", "@echo>a.opened");
    WriteTestFile("b.bat", "@echo>b.opened");
    InFindFiles([&](Window dialog) {
        ASSERT_THAT(Search(dialog), ElementsAre("a.bat", "b.bat"));
        const Window list = dialog.Item(IDC_SEARCH_RESULTS);
        const CRect row = CWnd::FromHandle<CListCtrl>(list)->GetItemRect(1, LVIR_LABEL);
        DoubleClickAt(list, row.CenterPoint() + CSize(0, 3 * row.Height()));
        DoubleClickAt(list, row.CenterPoint());
        EXPECT_SOON(TestPathExists("b.opened"));
        EXPECT_FALSE(TestPathExists("a.opened"));
    });
}

/// Presses Esc while the worker waits for its first progress report, when the list holds all that it has found.
struct EscAtProgress {
    bool isPressed = false;
    int listedAtEsc = 0;
    int listedAtClose = 0;
} g_escAtProgress;

LRESULT CALLBACK PressEscAtProgress(int code, WPARAM wParam, LPARAM lParam)
{
    const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    const Window window(sent.hwnd);
    auto& watch = g_escAtProgress;
    if (sent.message == SB_SETTEXT && LOWORD(sent.wParam) == 0 && window.ClassName() == STATUSCLASSNAME &&
        std::string_view(reinterpret_cast<const char*>(sent.lParam)).ends_with('\\') && !watch.isPressed) {
        watch.isPressed = true;
        watch.listedAtEsc = Window(GetParent(sent.hwnd)).Item(IDC_SEARCH_RESULTS).ItemCount();
        PressKeys("Esc");
    } else if (sent.message == WM_DESTROY && window.Id() == IDC_SEARCH_RESULTS) {
        watch.listedAtClose = window.ItemCount();
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(SearchDlg, EscDuringALargeSearchClosesTheDialogAtOnce)
{
    // 100,000 files in 2,000 folders, which take about a second to search, with one "50" in each.
    Linux("mkdir -p {1..40}/{1..49}; for d in */ */*/; do seq -f \"$d%g\" 50; done | xargs touch");
    g_escAtProgress = {};
    const UniqueHook hook(SetWindowsHookEx(WH_CALLWNDPROC, PressEscAtProgress, nullptr, GetCurrentThreadId()));
    ExpectDialog("Find Files", [&](Window dialog) {
        dialog.Item(IDC_FIND_PATTERNS).SetText("50");
        dialog.Item(IDC_SEARCH_START).Click();
    });
    CFindFilesDlg(nullptr).DoModal();
    ASSERT_TRUE(g_escAtProgress.isPressed);
    // The worker stops after the entry in its hands, and the dialog closes with what it had found by then.
    EXPECT_GT(g_escAtProgress.listedAtEsc, 0);
    EXPECT_THAT(g_escAtProgress.listedAtClose - g_escAtProgress.listedAtEsc,
                testing::AllOf(testing::Ge(0), testing::Le(1)));
}

// The worker hands the files over through messages, so it gets no further than the dialog's thread lets it.
// Commands are sent, since a click would handle its end message too.
TEST_F(SearchDlg, SurvivesStopNewSearchAndCloseAtAnyMoment)
{
    constexpr int kFileCount = 2000;
    Linux("mkdir a b; touch {a,b}/{1..1000}.many only.one");
    std::mt19937 random(1);
    const auto startAndRunAWhile = [&](Window dialog) {
        dialog.Item(IDC_FIND_PATTERNS).SetText("*.many");
        dialog.Item(IDC_FIND_DUPLICATES).SetChecked(random() % 2);
        dialog.Send(WM_COMMAND, IDC_SEARCH_START);
        const Window list = dialog.Item(IDC_SEARCH_RESULTS);
        const int moment = random() % 3 == 0 ? 0 : random() % kFileCount + 1;
        for (MSG message; list.ItemCount() < moment;)
            PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        EXPECT_THAT(list.Items(), testing::Each(testing::EndsWith(".many")));
    };

    for (int round = 0; round < 4; ++round) {
        InFindFiles([&](Window dialog) {
            for (int search = 0; search < 4; ++search) {
                startAndRunAWhile(dialog);
                if (random() % 2) {
                    dialog.Send(WM_COMMAND, IDC_SEARCH_START);
                    WaitForEnd(dialog);
                }
                dialog.Send(WM_COMMAND, IDC_SEARCH_NEW);
                dialog.Item(IDC_FIND_PATTERNS).SetText("*.one");
                dialog.Item(IDC_FIND_DUPLICATES).SetChecked(false);
                EXPECT_THAT(Search(dialog), ElementsAre("only.one"));
                EXPECT_EQ(Status(dialog), "Found 0 bytes in 1 file");
                dialog.Send(WM_COMMAND, IDC_SEARCH_NEW);
            }
            startAndRunAWhile(dialog);
            if (round % 2)
                dialog.Send(WM_COMMAND, IDC_SEARCH_NEW);
        });
    }
}

} // namespace
