// The real program, worked by keys; what it has done is judged from the Linux side.

#include "resources/OperationIds.h"
#include "resources/PanelIds.h"
#include "support/Dialogs.h"
#include "support/Files.h"
#include "support/Input.h"
#include "support/Linux.h"
#include "support/Program.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

namespace {

/// Starts with the active panel in "from" and the other in "to".
class Operations : public testing::Test {
protected:
    Operations()
    {
        Linux("mkdir -p from/dir to; printf a >from/a.txt; printf b >from/b.txt; printf c >from/dir/c.txt");
    }

    void TearDown() override
    {
        ExpectMessageBox("", IDYES);
        EXPECT_EQ(m_yk.value().Quit(), 0u);
    }

    void Start()
    {
        m_yk.emplace("yk.exe");
        m_yk->MainWindow();
        ASSERT_SOON(FocusedWindow().Id() == IDC_PANEL_LIST);
        Enter("to");
        SwitchPanels();
        Enter("from");
    }

    static void SwitchPanels()
    {
        const Window before = FocusedWindow();
        PressKeys("Tab");
        ASSERT_SOON(FocusedWindow() != before && FocusedWindow().Id() == IDC_PANEL_LIST);
    }

    static void GoTo(const std::string& name)
    {
        const Window list = FocusedWindow();
        int index = -1;
        ASSERT_SOON(
            (index = static_cast<int>(list.Send(LB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>(name.c_str())))) >= 0);
        PressKeys("Home");
        for (int step = 0; step < index; ++step)
            PressKeys("Down");
        ASSERT_SOON(list.Selection() == index);
    }

    static void Enter(const std::string& name)
    {
        const Window pane = GetParent(GetParent(FocusedWindow()));
        const std::string before = pane.Text();
        GoTo(name);
        PressKeys("Enter");
        ASSERT_SOON(pane.Text() != before);
    }

    static Window Open(const char* key, const char* title)
    {
        PressKeys(key);
        const Window dialog = WaitForWindow(title);
        EXPECT_SOON(IsChild(dialog, FocusedWindow()));
        return dialog;
    }

    /// Presses the keys that end a dialog's work, and waits until the panels have been read again.
    static void Finish(const char* keys = "Enter")
    {
        PressKeys(keys);
        ASSERT_SOON(OpenWindows().size() == 1 && FocusedWindow().Id() == IDC_PANEL_LIST);
        // The answer comes only when the program is back in its message loop.
        FocusedWindow().Send(WM_NULL);
    }

    static std::string Files(const std::string& folder)
    {
        return Linux("cd " + folder +
                     "; find . -type f -printf '%P=' -exec cat {} ';' -printf '\\n' | tr A-Z a-z | sort | xargs");
    }

    std::optional<Program> m_yk;
};

TEST_F(Operations, CopiesMovesAndDeletes)
{
    WriteTestFile("to\\a.txt", "old");
    Start();
    GoTo("a.txt");
    PressKeys("Insert Insert");
    Open("F5", "Copy");
    Open("Enter", "Confirm");
    Finish("Y");
    EXPECT_EQ(Files("to"), "a.txt=a b.txt=b\n");

    GoTo("dir");
    Open("F6", "Move");
    Finish();
    EXPECT_EQ(Linux("ls from | xargs"), "a.txt b.txt\n");

    SwitchPanels();
    GoTo("dir");
    EXPECT_EQ(Files("to/dir"), "c.txt=c\n");
    Open("F8", "Delete");
    Open("Enter", "Confirm");
    Finish("A");
    EXPECT_EQ(Linux("ls to | xargs"), "a.txt b.txt\n");
}

TEST_F(Operations, ChangesAttributesAndSynchronizes)
{
    WriteTestFile("to\\z.txt", "z");
    Start();
    GoTo("a.txt");
    Open("Shift+F10", "Attributes");
    Finish("Alt+R Enter");
    EXPECT_EQ(Linux("find from -type f ! -perm -u+w"), "from/a.txt\n");

    const Window dialog = Open("Ctrl+F8", "Synchronize");
    PressKeys("Enter");
    ASSERT_SOON(dialog.Item(IDC_START_COPY).HasFocus());
    Finish();
    EXPECT_EQ(Files("to"), "a.txt=a b.txt=b dir/c.txt=c z.txt=z\n");
    EXPECT_EQ(Linux("diff -r from to"), "");

    Open("Ctrl+F8", "Synchronize");
    ExpectMessageBox("");
    Finish();
}

TEST_F(Operations, APathTooLongIsToldOnceAndOpensNoDialog)
{
    std::vector<std::string> levels;
    std::string below = "from";
    while (TestPath(below).size() < MAX_PATH - 100) {
        levels.push_back("level" + std::to_string(levels.size()) + std::string(30, 'x'));
        below += '/' + levels.back();
    }
    const std::string name = std::string(MAX_PATH + 10 - TestPath(below).size(), 'n') + ".txt";
    Linux("mkdir -p " + below + " && printf x >" + below + '/' + name);
    Start();
    for (const std::string& level : levels)
        Enter(level);
    GoTo(name);

    const ExpectedMessageBox told = ExpectMessageBox("too long");
    PressKeys("F5");
    told.Wait();
    // Back in the message loop, the command is over; a dialog would have been opened before that.
    FocusedWindow().Send(WM_NULL);
    EXPECT_EQ(OpenWindows().size(), 1u);
}

TEST_F(Operations, SplitsAndMerges)
{
    Linux("head -c 3000000 /dev/urandom | tee whole >from/big.bin");
    Start();
    GoTo("big.bin");
    Open("Shift+F7", "Split");
    Finish("Alt+R Enter");
    EXPECT_EQ(Linux("stat -c %s to/* | xargs; tail -qc +285 to/* | cmp - whole"), "1457664 1457664 85524\n");
    EXPECT_FALSE(TestPathExists("from\\big.bin"));

    SwitchPanels();
    GoTo("BIG.003");
    Open("Shift+F7", "Merge");
    Finish("Alt+R Enter");
    EXPECT_EQ(Linux("cmp from/big.bin whole; ls to"), "");
}

TEST_F(Operations, PacksAndExtracts)
{
    Start();
    GoTo("dir");
    PressKeys("Insert Insert");
    Open("Shift+F1", "Pack");
    Finish();
    EXPECT_EQ(Linux("unzip -qL to/ARCHIVE.ZIP -d judged"), "");
    EXPECT_EQ(Files("judged"), "a.txt=a dir/c.txt=c\n");

    SwitchPanels();
    GoTo("ARCHIVE.ZIP");
    Open("Shift+F2", "Extract");
    TypeText("out\\");
    Finish();
    EXPECT_EQ(Files("to/out"), "a.txt=a dir/c.txt=c\n");
}

/// The size of the largest file in "to".
uint64_t LargestTarget()
{
    WIN32_FIND_DATAA found;
    const HANDLE search = FindFirstFileA(TestPath("to\\*").c_str(), &found);
    uint64_t largest = 0;
    for (bool more = search != INVALID_HANDLE_VALUE; more; more = FindNextFileA(search, &found))
        largest = std::max(largest, (uint64_t{found.nFileSizeHigh} << 32) | found.nFileSizeLow);
    if (search != INVALID_HANDLE_VALUE)
        FindClose(search);
    return largest;
}

TEST_F(Operations, AKilledCopyLeavesTheTargetOldOrWhole)
{
    constexpr uint64_t kSize = 256 << 20;
    Linux("head -c " + std::to_string(kSize) + " /dev/urandom >from/big.bin");
    // Killed as the copy begins, a third and two thirds of the way, when all is written, and after the end.
    for (const double share : {0.0, 0.33, 0.67, 1.0, 2.0}) {
        SCOPED_TRACE(share);
        Linux("rm -f to/*; printf old >to/big.bin");
        Start();
        GoTo("big.bin");
        Open("F5", "Copy");
        Open("Enter", "Confirm");
        PressKeys("Y");
        if (share > 1)
            ASSERT_SOON(OpenWindows().size() == 1);
        else
            ASSERT_SOON(LargestTarget() >= share * kSize || OpenWindows().size() == 1);
        m_yk->Kill();

        // Up to the end the target is the old one, and all that was written of the new one is in a part beside it.
        const std::string found =
            Linux("cmp -s from/big.bin to/big.bin && echo new || (printf old | cmp -s - to/big.bin && echo old) || "
                  "stat -c '%s bytes' to/big.bin");
        if (share < 1)
            EXPECT_EQ(found, "old\n") << "the copy was not killed before its end";
        else if (share > 1)
            EXPECT_EQ(found, "new\n");
        else
            EXPECT_THAT(found, testing::AnyOf("new\n", "old\n"));
        EXPECT_THAT(Linux("ls to | grep -v '^big.bin$' | grep -v '^~yk[0-9]*[.]part$' || true"), testing::IsEmpty());
    }
    Linux("rm -f to/~yk*");
    Start();
}

struct Container {
    const char* name;
    const char* make;
    const char* check;
};

void PrintTo(const Container& container, std::ostream* stream)
{
    *stream << container.name;
}

class ContainerOperations : public Operations, public testing::WithParamInterface<Container> {};

TEST_P(ContainerOperations, CopiesInAndOutAndDeletes)
{
    Linux(std::string("cd to; printf inner >inner.txt; printf kept >kept.txt;") + GetParam().make + "; rm *.txt");
    Start();
    SwitchPanels();
    Enter(GetParam().name);
    GoTo("inner.txt");
    Open("F5", "Copy");
    Finish();
    EXPECT_EQ(ReadTestFile("from\\inner.txt"), "inner");
    Open("F8", "Delete");
    Open("Enter", "Confirm");
    Finish();

    SwitchPanels();
    GoTo("a.txt");
    Open("F6", "Move");
    Finish();
    EXPECT_FALSE(TestPathExists("from\\a.txt"));
    SwitchPanels();
    GoTo("a.txt");
    Linux(std::string("mkdir judged; cd judged;") + GetParam().check);
    EXPECT_EQ(Files("judged"), "a.txt=a kept.txt=kept\n");
}

INSTANTIATE_TEST_SUITE_P(, ContainerOperations,
                         testing::Values(Container{"a.zip", "zip -q a.zip *.txt", "unzip ../to/a.zip"},
                                         Container{"a.img", "mkfs.fat -C a.img 1440; mcopy -i a.img *.txt ::",
                                                   "fsck.fat -n ../to/a.img; mcopy -i ../to/a.img '::*' ."}));

} // namespace
