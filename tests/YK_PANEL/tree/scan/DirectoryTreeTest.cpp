#include "tree/DirectoryTree.h"

#include "framework/File.h"
#include "resources/TreeIds.h"
#include "support/Dialogs.h"
#include "support/Files.h"
#include "support/HostAppTest.h"
#include "support/Input.h"
#include "support/Linux.h"
#include "support/Wait.h"
#include "tree/TreeCache.h"
#include "tree/TreeDialogs.h"

#include <gmock/gmock.h>
#include <random>

namespace {

using namespace std::string_literals;
using Paths = std::vector<std::string>;
using testing::UnorderedElementsAre;

/// E: with A, which holds Deep, and B.
const std::string kStoredTree =
    "\xFF\xFF\0\0\x09\0CTreeNode"s + "\002E:\2\0"s + "\1\x80\001A\1\0"s + "\1\x80\004Deep\0\0"s + "\1\x80\001B\0\0"s;

/// 2,000 directories with 100,000 files, which take about a second to scan.
constexpr int kLargeTreeDirectories = 2000;

void MakeLargeTree()
{
    Linux("mkdir -p {1..40}/{1..49}; for d in */ */*/; do seq -f \"$d%g\" 50; done | xargs touch");
}

/// What the hook sees of one scan through the texts of its counter, which it shows at each look into the queue.
struct ScanWatch {
    /// Esc goes down once the counter shows this many directories.
    std::optional<unsigned> escapeAt;
    std::optional<unsigned> countedAtEscape;
    /// At each new count a message is posted to this window; the next look into the queue must take it.
    HWND probed = nullptr;
    unsigned probes = 0;
    unsigned probesTaken = 0;
    /// Those that were still waiting at the next count.
    unsigned probesMissed = 0;
};

ScanWatch watch;
std::optional<HeldKeys> heldEscape;
constexpr UINT kProbe = WM_APP + 1;

LRESULT CALLBACK WatchCounter(int code, WPARAM wParam, LPARAM lParam)
{
    const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (sent.message != WM_SETTEXT || GetDlgCtrlID(sent.hwnd) != IDC_TREE_SCAN_COUNTER)
        return CallNextHookEx(nullptr, code, wParam, lParam);

    watch.probesMissed += watch.probes - watch.probesTaken;
    watch.probesTaken = watch.probes;
    if (watch.probed && PostMessage(watch.probed, kProbe, 0, 0))
        ++watch.probes;

    const unsigned count = std::strtoul(reinterpret_cast<const char*>(sent.lParam), nullptr, 10);
    if (watch.escapeAt && count >= *watch.escapeAt && !watch.countedAtEscape) {
        // When the new dialog gets the focus, the display tells Wine that no key is down, which may come after our
        // press.
        EXPECT_TRUE(WaitFor([] {
            heldEscape.emplace("Esc");
            return GetAsyncKeyState(VK_ESCAPE) < 0;
        }));
        watch.countedAtEscape = count;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK TakeProbe(int code, WPARAM wParam, LPARAM lParam)
{
    const auto& taken = *reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && taken.message == kProbe && taken.hwnd == watch.probed)
        ++watch.probesTaken;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class DirectoryTree : public HostAppTest {
protected:
    DirectoryTree()
    {
        watch = {};
        cache.Delete();
        parent.CreateEx({.cy = 200, .cx = 200, .style = static_cast<LONG>(WS_POPUP), .lpszClass = WC_STATIC});
        list.Create(parent);
    }

    ~DirectoryTree() override
    {
        heldEscape.reset();
        parent.DestroyWindow();
    }

    static UniqueHook Hook(int kind, HOOKPROC procedure)
    {
        return UniqueHook(SetWindowsHookEx(kind, procedure, nullptr, GetCurrentThreadId()));
    }

    void Store(std::string_view bytes) const { WriteTestFile(cache.GetPath().View(), bytes); }

    Paths Lines() const
    {
        Paths paths;
        for (int index = 0; index < list.GetCount(); ++index)
            paths.push_back(list.GetNode(index)->GetFullPath().Str());
        return paths;
    }

    const TestDrive drive{'E'};
    const CTreeCache cache{'E'};
    CWnd parent;
    CTreeListBox list;
    CDirectoryTree tree{list};
};

TEST_F(DirectoryTree, CacheFileHasExactlyTheStoredFormat)
{
    CTreeNode root("E:");
    root.AddChild("A").AddChild("Deep");
    root.AddChild("B");
    cache.Write(root);
    EXPECT_TRUE(cache.GetPath().EndsWith("\\yktreeE.ykd"));
    EXPECT_EQ(ReadTestFile(cache.GetPath().View()), kStoredTree);

    // None of it is on the drive.
    tree.SelectPath("E:\\a\\DEEP\\unknown");
    EXPECT_EQ(Lines(), (Paths{"E:", "E:\\A", "E:\\A\\Deep", "E:\\B"}));
    EXPECT_EQ(tree.GetSelectedPath(), "E:\\A\\Deep");
}

TEST_F(DirectoryTree, RefusesACacheFileThatIsCutShortOrHasNamesThatLeadElsewhere)
{
    for (size_t length = 0; length < kStoredTree.size(); ++length) {
        Store(kStoredTree.substr(0, length));
        EXPECT_FALSE(cache.Read()) << length;
    }
    Store(kStoredTree + '\0');
    EXPECT_FALSE(cache.Read());

    for (const std::string& name :
         {".."s, "."s, ".. "s, ""s, "a\\b"s, "a/b"s, "C:"s, "*"s, "a\0b"s, "nul"s, std::string(250, 'x')}) {
        CTreeNode root("E:");
        root.AddChild("parent").AddChild(name);
        cache.Write(root);
        EXPECT_FALSE(cache.Read()) << name;
    }
    CTreeNode otherDrive("C:");
    cache.Write(otherDrive);
    EXPECT_FALSE(cache.Read());
}

TEST_F(DirectoryTree, ScansInPlaceOfADamagedCacheAndStaysOutOfLinksAndOverlongPaths)
{
    const std::string level(120, 'x');
    Linux("mkdir -p a/sub ā/other " + level + '/' + level + '/' + level + "; touch file");
    MakeSymlink("link", "a");
    Store(kStoredTree.substr(0, 20));
    tree.SelectPath("E:\\");

    const auto shortName = testing::HasSubstr("~");
    EXPECT_THAT(Lines(), UnorderedElementsAre("E:", "E:\\a", "E:\\a\\sub", "E:\\link", "E:\\" + level,
                                              "E:\\" + level + '\\' + level, shortName, shortName));
    EXPECT_TRUE(cache.Read());
}

TEST_F(DirectoryTree, ShowsTheScanEvenIfTheCacheCanBeNeitherReadNorWrittenNorDeleted)
{
    MakeTestFolder("one");
    const CFile inUse(cache.GetPath(), CFile::Mode::Create, CFile::Share::None);
    tree.SelectPath("E:\\one");
    MakeTestFolder("two");
    app->answers = {IDYES};
    tree.Rescan();
    EXPECT_EQ(Lines(), (Paths{"E:", "E:\\one"}));
}

TEST_F(DirectoryTree, StaysStaleUntilARescanWhichNeedsNoCacheFile)
{
    MakeTestFolder("A");
    Store(kStoredTree);
    tree.SelectPath("E:\\A\\Deep");
    app->answers = {IDNO, IDYES};
    tree.Rescan();
    EXPECT_EQ(list.GetCount(), 4);

    cache.Delete();
    tree.Rescan();
    EXPECT_EQ(Lines(), (Paths{"E:", "E:\\A"}));
    EXPECT_EQ(tree.GetSelectedPath(), "E:\\A");
    EXPECT_TRUE(cache.Read());
}

TEST_F(DirectoryTree, EscKeepsThePartialTree)
{
    Linux("mkdir d{1..9}");
    watch.escapeAt = 0;
    const UniqueHook hook = Hook(WH_CALLWNDPROC, WatchCounter);
    tree.SelectPath("E:\\");
    heldEscape.reset();
    EXPECT_LT(list.GetCount(), 10);
    ASSERT_TRUE(cache.Read());
    EXPECT_EQ(cache.Read()->GetBranch().size() + 1, Lines().size());
}

TEST_F(DirectoryTree, ALargeScanKeepsTheWindowsAliveAndEndsAtTheFirstLookAfterEsc)
{
    MakeLargeTree();
    watch.probed = parent;
    const UniqueHook counter = Hook(WH_CALLWNDPROC, WatchCounter);
    const UniqueHook probes = Hook(WH_GETMESSAGE, TakeProbe);
    tree.SelectPath("E:\\");
    EXPECT_EQ(list.GetCount(), kLargeTreeDirectories + 1);
    // The scan looks into the queue many times, and each look takes what waits there.
    EXPECT_GE(watch.probes, 3u);
    EXPECT_EQ(watch.probesMissed, 0u);

    watch = {.escapeAt = kLargeTreeDirectories / 4};
    app->answers = {IDYES};
    tree.Rescan();
    heldEscape.reset();
    // After the look that saw Esc, only the entry in hand may be added: with the root, one or two more lines.
    ASSERT_TRUE(watch.countedAtEscape);
    EXPECT_THAT(list.GetCount() - *watch.countedAtEscape, testing::AllOf(testing::Ge(1), testing::Le(2)));
    EXPECT_THAT(list.GetCount(),
                testing::AllOf(testing::Gt(kLargeTreeDirectories / 4), testing::Lt(kLargeTreeDirectories)));
    ASSERT_TRUE(cache.Read());
    EXPECT_EQ(cache.Read()->GetBranch().size() + 1, Lines().size());
}

TEST_F(DirectoryTree, APathOnNoDriveSelectsTheRootOfTheCurrentOne)
{
    Store(kStoredTree);
    SetCurrentDirectory("E:\\");
    for (const char* path : {"", "\\\\server\\A", "Q:\\A", "B\\A"}) {
        tree.SelectPath("E:\\B");
        tree.SelectPath(path);
        EXPECT_EQ(tree.GetSelectedPath(), "E:\\") << path;
    }
}

TEST_F(DirectoryTree, RandomExpandingAndCollapsingKeepsAnItemForEachVisibleNode)
{
    std::mt19937 random(1);
    CTreeNode root("E:");
    std::vector<CTreeNode*> nodes = {&root};
    for (int count = 0; count < 60; ++count)
        nodes.push_back(&nodes[random() % nodes.size()]->AddChild(FormatText("%02d", count)));
    // The names grow among siblings, so that depth first is the order of the paths.
    std::ranges::sort(nodes, {}, &CTreeNode::GetFullPath);
    list.FillList(root);

    for (int step = 0; step < 1000; ++step) {
        if (step % 3 == 0) {
            CTreeNode* chosen = nodes[random() % nodes.size()];
            list.Select(*chosen);
            ASSERT_EQ(list.GetNode(list.GetCurSel()), chosen);
        } else {
            list.Toggle(*list.GetNode(random() % list.GetCount()));
        }
        Paths visible;
        for (const CTreeNode* node : nodes) {
            const CTreeNode* closed = node->GetParent();
            while (closed && closed->IsExpanded())
                closed = closed->GetParent();
            if (!closed)
                visible.push_back(node->GetFullPath().Str());
        }
        ASSERT_EQ(Lines(), visible) << step;
    }
}

TEST_F(DirectoryTree, TheBrowseDialogSearchesByTypingAndRescansOnF2)
{
    MakeTestFolder("B\\berry");
    Store(kStoredTree);
    app->answers = {IDYES};
    ExpectDialog("Browse", [](Window dialog) {
        const Window path = dialog.Item(IDC_TREE_BROWSE_PATH);
        EXPECT_EQ(path.Text(), "E:\\A");
        PressKeys("F2");
        EXPECT_SOON_EQ(path.Text(), "E:\\");
        PressKeys("B X");
        EXPECT_EQ(FocusedWindow().Text(), "b");
        EXPECT_EQ(path.Text(), "E:\\B");
        PressKeys("Ctrl+Enter");
        EXPECT_EQ(path.Text(), "E:\\B\\berry");
        // This Enter closes only the search.
        PressKeys("Enter Up Enter");
    });
    EXPECT_EQ(CTreeBrowseDlg(" e:\\a", nullptr).Ask(), "E:\\B");
}

} // namespace
