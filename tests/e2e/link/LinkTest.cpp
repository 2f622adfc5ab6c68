// Two real programs in two Wine prefixes, joined by a pair of pseudo-terminals.

#include "framework/RegKey.h"
#include "link/Driver.h"
#include "obj/link/Protocol.h"
#include "resources/PanelIds.h"
#include "support/Dialogs.h"
#include "support/Files.h"
#include "support/Input.h"
#include "support/LinkedProgram.h"
#include "support/Watchdog.h"

#include <gmock/gmock.h>
#include <random>

using namespace testing;
using namespace std::chrono_literals;

namespace {

// The status text while a link stands.
constexpr char kLinked[] = "Linked: COM1";

// Sets the folder of both panels in the registry, so it has to run before the program starts and
// reads it.
void StartPanelsIn(const std::string& directory)
{
    for (const char* panel : {"Panel0", "Panel1"}) {
        CRegKey::Create(HKEY_CURRENT_USER, CString("Software\\Ostrevan\\Yarrek Kovist\\yk\\Settings\\") + panel)
            .WriteString("ObjectName", directory.c_str());
    }
}

/// No test, but the user of the other PC, whose drive D: is the folder "there" of the test that runs this.
TEST(OtherPc, DISABLED_ServesUntilItIsToldToStop)
{
    // Longer than the 270 seconds of waiting below, so that a missing "stop" ends as a failed
    // expectation and not by the watchdog.
    SetTestTimeout(280s);
    // In this prefix COM1 becomes the far end of the cable, D: the folder "there" and E: the
    // folder "signals". FIRST_PC is the folder of the test on the first PC and is handed over by
    // StartOtherPc.
    Linux(R"(cd "$WINEPREFIX/dosdevices"; ln -sfT "$FIRST_PC/cable/far" com1
        ln -s "$FIRST_PC/there" d:; ln -s "$FIRST_PC/signals" e:)");
    StartPanelsIn("D:\\");
    const LinkedProgram yk("COM1");
    // Only the test that cuts the cable leaves this file, so in the other tests a timeout is not
    // expected here.
    if (TestPathExists("E:\\expect-cut"))
        ExpectMessageBox("Link timed out", IDCANCEL);
    // Connect waits for this file on the other side.
    WriteTestFile("E:\\ready");
    EXPECT_TRUE(WaitFor([] { return TestPathExists("E:\\stop"); }, 270s));
}

/// The left panel shows the folder "here", the right one the other PC.
class TwoPcs : public Test {
protected:
    TwoPcs()
    {
        SetTestTimeout(200s);
        Linux("mkdir here there signals");
    }

    void TearDown() override
    {
        // Both at once, or the one that stays would miss the other.
        WriteTestFile("signals\\stop");
        m_yk.reset();
        // The file appears when the other process has ended. It holds its exit code, so 0 means
        // that the test over there passed too; otherwise its log is shown.
        EXPECT_SOON(TestPathExists("signals\\status"));
        EXPECT_EQ(Linux("cat signals/status"), "0\n") << ReadTestFile("signals\\log");
    }

    /// The other PC runs the other target's program if that has been built since the link last changed.
    void StartOtherPc()
    {
        // A win64 build picks the win32 one as its partner, any other build the win64 one. It
        // falls back to itself if the partner's program is missing or if a source file of the link
        // is newer than the partner's library. The exit code is written under another name and
        // then renamed, so that whoever waits for "status" never finds it half written. The
        // environment is emptied but for the variables listed.
        m_otherPc.emplace(R"sh(own=$(readlink -f "$WINEPREFIX/dosdevices/y:"); root=$own/../..
            case $own in *win64-checked) other=$root/build/win32-checked;; *) other=$root/build/win64-checked;; esac
            program=bin/test-e2e-link.exe
            [ -e "$other/$program" ] &&
                [ -z "$(find "$root/YK_OBJ" "$root/platform/link" -type f -newer "$other/bin/YK_OBJ.dll")" ] || other=$own
            env -i HOME="$HOME" PATH="$PATH" XDG_CACHE_HOME="$XDG_CACHE_HOME" FIRST_PC="$PWD" \
                "$root/tools/sandbox" 290 "$other/$program" --gtest_also_run_disabled_tests \
                --gtest_filter='OtherPc.*' &>signals/log
            echo $? >signals/ending; mv signals/ending signals/status)sh");
    }

    // The cable comes first, as both programs need an end of it, and the start folders must be set
    // before the near program runs.
    void Connect(Cable::Line line)
    {
        m_cable.emplace(line);
        StartOtherPc();
        StartPanelsIn(TestPath("here"));
        m_yk.emplace(Cable::kNearPort);
        ASSERT_SOON(FocusedWindow().Id() == IDC_PANEL_LIST);
        m_here = FocusedWindow();
        PressKeys("Tab");
        ASSERT_SOON(FocusedWindow() != m_here && FocusedWindow().Id() == IDC_PANEL_LIST);
        m_there = FocusedWindow();
        // Either panel may have had the focus at the start. The left one must end up as m_here,
        // because the remote command used here acts on the right one.
        if (m_there.Rect().left < m_here.Rect().left)
            std::swap(m_here, m_there);
        // The other PC has to set up its drives and start its program first, hence the long wait.
        ASSERT_TRUE(WaitFor([] { return TestPathExists("signals\\ready"); }, 90s));
        ShowOtherPc();
    }

    // Used when connecting and once more after a cut cable is joined, since the panel does not go
    // back to the other PC by itself.
    void ShowOtherPc()
    {
        ASSERT_SOON(m_yk->LinkStatusText() == kLinked);
        m_yk->Command(ID_RIGHT_REMOTE);
        ASSERT_SOON(StartsWithNoCase(Title(m_there), "Remote:D:")) << Title(m_there);
    }

    static std::string Title(Window list) { return Window(GetParent(GetParent(list))).Text(); }

    // Waits for the name first, as a list may still be filling, and then counts its way down: in
    // "..", "deep", "empty" the last has index 2 and takes two Downs after Home.
    static void GoTo(Window list, const std::string& name)
    {
        if (FocusedWindow() != list)
            PressKeys("Tab");
        ASSERT_SOON(FocusedWindow() == list && Value(list.Items(), Contains(name)));
        const std::vector<std::string> items = list.Items();
        const auto index = std::ranges::find(items, name) - items.begin();
        PressKeys("Home");
        for (int step = 0; step < index; ++step)
            PressKeys("Down");
        ASSERT_SOON(list.Selection() == index);
    }

    // Returns as soon as the dialog is confirmed, while the work may still go on. That lets a test
    // cut the cable in the middle; others call Finish next.
    static void Begin(Window list, const std::string& name, const char* key, const char* title)
    {
        GoTo(list, name);
        PressKeys(key);
        const Window dialog = WaitForWindow(title);
        ASSERT_SOON(IsChild(dialog, FocusedWindow()));
        PressKeys("Enter");
    }

    // WM_NULL does nothing, but sending it returns only when the window's thread has come round to
    // it, so what that thread was busy with is done by then.
    static void Finish()
    {
        ASSERT_TRUE(WaitFor([] { return OpenWindows().size() == 1 && FocusedWindow().Id() == IDC_PANEL_LIST; }, 80s));
        FocusedWindow().Send(WM_NULL);
    }

    // The trees are written before the programs start, so both panels find them when they first
    // read their folders.
    void CopyATreeEachWay(Cable::Line line, size_t size)
    {
        WriteTestFile("here\\mine\\deep\\one.bin", RandomBytes(size, 1));
        WriteTestFile("here\\mine\\empty");
        WriteTestFile("there\\theirs\\deep\\two.bin", RandomBytes(size, 2));
        // A fatal failure leaves only the function it happens in, so callers must check for it to
        // stop as well.
        ASSERT_NO_FATAL_FAILURE(Connect(line));
        Begin(m_here, "mine", "F5", "Copy");
        Finish();
        Begin(m_there, "theirs", "F5", "Copy");
        Finish();
        // diff prints nothing for equal trees, so the output is just the count of files: one.bin,
        // empty and two.bin. Any difference would add lines before the 3.
        EXPECT_EQ(RunLinux("diff -r here there; find there -type f | wc -l").output, "3\n");
    }

    // Members are destroyed in reverse order, so the cable outlives both programs that use it.
    std::optional<Cable> m_cable;
    std::optional<LinuxProcess> m_otherPc;
    std::optional<LinkedProgram> m_yk;
    Window m_here;
    Window m_there;
};

TEST_F(TwoPcs, BrowseCopyMoveAndDelete)
{
    ASSERT_NO_FATAL_FAILURE(CopyATreeEachWay(Cable::Line::Clean, 300'000));
    GoTo(m_there, "mine");
    PressKeys("Enter");
    EXPECT_SOON(Value(m_there.Items(), ElementsAre("..", "deep", "empty")));
    // The last entry, "empty", is a file, and the program refuses to open one that lies on the
    // other PC. The expectation is set up before the key and waited for after it.
    const auto refusal = ExpectMessageBox("is on the other PC");
    PressKeys("End Enter");
    refusal.Wait();
    Finish();

    Begin(m_there, "deep", "F6", "Move");
    Finish();
    // The same size and seed give the same bytes again. EXPECT_TRUE keeps 300,000 of them out of
    // the message if they differ.
    EXPECT_TRUE(ReadTestFile("here\\deep\\one.bin") == RandomBytes(300'000, 1));
    PressKeys("Home Enter");
    Begin(m_there, "theirs", "F8", "Delete");
    const Window question = WaitForWindow("Confirm");
    ASSERT_SOON(IsChild(question, FocusedWindow()));
    // One answer for all that the tree contains, so no further question comes.
    PressKeys("A");
    Finish();
    EXPECT_THAT(ListTestFolder("there"), ElementsAre("mine\\", "mine\\empty"));

    // Given again, the command takes the panel back from the other PC to the folder of the left
    // one.
    m_yk->Command(ID_RIGHT_REMOTE);
    EXPECT_SOON_EQ(Title(m_there), Title(m_here));
}

TEST_F(TwoPcs, CopyOverALineThatDamagesAndLosesBytes)
{
    CopyATreeEachWay(Cable::Line::Noisy, 70'000);
}

TEST_F(TwoPcs, LoseNothingWhenTheCableIsCutDuringAMoveAndFindEachOtherAgain)
{
    // The file is large enough for the move to be still under way when the cable is cut. The sum
    // is taken beforehand for comparison, and the marker must exist before Connect starts the
    // other PC, which looks for it.
    Linux("head -c 200M /dev/urandom >here/big; cksum here/big >sum; touch signals/expect-cut");
    ASSERT_NO_FATAL_FAILURE(Connect(Cable::Line::Clean));
    // The first timeout is answered with Retry and the second with Cancel, so the link is given up
    // only after another attempt.
    ExpectMessageBox("Link timed out", IDRETRY);
    ExpectMessageBox("Link timed out", IDCANCEL);
    const auto failure = ExpectMessageBox("link to the other PC is down");
    Begin(m_here, "big", "F6", "Move");
    // A partial file with something in it proves that data is flowing, while the final name must
    // not exist yet.
    ASSERT_SOON(RunLinux("test -s there/~yk1.part").status == 0);
    EXPECT_FALSE(TestPathExists("there\\big"));
    m_cable->Cut();
    failure.Wait();
    Finish();

    EXPECT_SOON_EQ(Title(m_there), Title(m_here));
    EXPECT_SOON_EQ(m_yk->LinkStatusText(), "Waiting for link");
    // A move may delete its source only after a complete copy, so the original must be intact
    // here.
    EXPECT_EQ(Linux("cksum here/big"), ReadTestFile("sum"));
    EXPECT_SOON(!TestPathExists("there\\big"));

    // Written while the link is down, so it can only show up if the folder is read again after the
    // cable is joined. Being the sole entry, it also shows that no partial file has stayed behind.
    WriteTestFile("there\\again");
    m_cable->Join();
    ShowOtherPc();
    EXPECT_SOON(Value(m_there.Items(), ElementsAre("again")));
}

/// Both ends of the cable lie in this prefix, with a program at each.
TEST(TwoProgramsOnOneCable, APanelOfTheOtherPcFallsBackWhenTheLinkIsGivenUpAfterATimeOut)
{
    SetTestTimeout(90s);
    Linux("mkdir here");
    // Both programs run in one prefix and share its registry, so both start in this folder.
    StartPanelsIn(TestPath("here"));
    Cable cable;
    const LinkedProgram otherPc(Cable::kFarPort);
    const LinkedProgram yk(Cable::kNearPort);
    // Other list boxes are dropped and the rest sorted by their left edge, so that lists[0] is the
    // left panel and lists[1] the right one.
    std::vector<Window> lists = yk.MainWindow().Descendants("ListBox");
    std::erase_if(lists, [](Window window) { return window.Id() != IDC_PANEL_LIST; });
    ASSERT_EQ(lists.size(), 2u);
    std::ranges::sort(lists, {}, [](Window list) { return list.Rect().left; });
    const auto frameOf = [](Window list) { return Window(GetParent(GetParent(list))); };

    ASSERT_SOON(yk.LinkStatusText() == kLinked);
    yk.Command(ID_RIGHT_REMOTE);
    ASSERT_SOON(StartsWithNoCase(frameOf(lists[1]).Text(), "Remote:")) << frameOf(lists[1]).Text();
    // The link has the active pane reread, and this one is beside it.
    Window(GetParent(frameOf(lists[0]))).Send(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(HWND(frameOf(lists[0]))));
    {
        // Either program may report the timeout, in no fixed order or number, so every box is
        // answered while this object lives. It has to outlast the wait for both status texts.
        const AnyMessageBoxes timeOuts([](const ShownMessageBox& box) {
            EXPECT_THAT(box.text, HasSubstr("Link timed out"));
            return IDCANCEL;
        });
        cable.Cut();
        for (const LinkedProgram* program : {&yk, &otherPc})
            EXPECT_SOON_EQ(program->LinkStatusText(), "Waiting for link");
    }
    EXPECT_SOON_EQ(frameOf(lists[1]).Text(), frameOf(lists[0]).Text());
}

/// The test itself is the other PC, and sends what it likes through the driver.
class RawPeer : public Test {
protected:
    // The program is a member and so already runs on the near port when the test scans for it from
    // the far one.
    void SetUp() override
    {
        UseLinkPort(Cable::kFarPort);
        FX_SETUPSCANNING(FX_GETPORTS());
        ASSERT_SOON(FX_SCANMACHINES(0) != kNoPeer && m_yk.LinkStatusText() == kLinked);
    }
    void TearDown() override { FX_DEINIT(); }

    static void Send(LinkCommand command, ByteSpan data)
    {
        EXPECT_EQ(FX_SENDPACKETCMD(static_cast<WORD>(command), data.data(), data.size(), kSeconds), kPacketMoved);
    }

    // The buffer has the largest packet size, because the call is not told how much room there is;
    // it is cut to the real length afterwards. A failure throws, as a function with a result
    // cannot use the ASSERT macros.
    static LinkPacket Receive()
    {
        Bytes data(kMaxPacketSize);
        WORD command, length;
        if (FX_GETPACKETCMD(&command, data.data(), &length, kSeconds) != kPacketMoved)
            throw std::runtime_error("No packet has come");
        data.resize(length);
        return {LinkCommand{command}, data};
    }

    static constexpr WORD kSeconds = 20;
    Cable m_cable;
    LinkedProgram m_yk{Cable::kNearPort};
};

TEST_F(RawPeer, IsAnsweredWhileTheProgramWaitsForAnAnswerItself)
{
    m_yk.Command(ID_LEFT_REMOTE);
    EXPECT_EQ(Receive(), (LinkPacket{LinkCommand::CurrentPath, {}}));
    // The program now waits for its own answer, and the test asks the same thing instead of
    // replying. The answer comes as two packets, the length as a 16-bit number and then that many
    // bytes.
    Send(LinkCommand::CurrentPath, {});
    const auto length = NumberOf<uint16_t>(Receive().data);
    EXPECT_EQ(Receive().data.size(), length);

    const auto refusal = ExpectMessageBox("cannot be reached");
    // This is the late reply to the program's request: a path of length 0, which it reports as
    // unreachable.
    Send(LinkCommand::CurrentPath, NumberBlock<uint16_t>(0));
    refusal.Wait();

    // The first use of the command ends the link and the second starts it again, waiting until the
    // test's end calls.
    m_yk.Command(ID_COMMANDS_LINK);
    EXPECT_SOON_EQ(m_yk.LinkStatusText(), "");
    UseLinkPort(Cable::kNearPort);
    m_yk.Command(ID_COMMANDS_LINK);
    EXPECT_SOON_EQ(m_yk.LinkStatusText(), "Waiting for link");
    UseLinkPort(Cable::kFarPort);
    FX_CLEARCONNECTIONPORT();
    EXPECT_SOON_EQ(m_yk.LinkStatusText(), kLinked);
}

TEST_F(RawPeer, CannotHarmTheProgramWithRandomRequests)
{
    WriteTestFile("file.txt", "untouched");
    // A fixed seed makes each run send the same requests.
    std::mt19937 random(1);
    // Odd rounds send command 6 with a well-formed block of random fields. Even rounds send a
    // command from 2 to 13 with random bytes: a full packet in rounds 0, 100 and 200, fewer than
    // 256 bytes otherwise.
    for (unsigned round = 0; round < 300; ++round) {
        // Command 1 is left out, so that nothing is served and no id is good.
        const auto command = LinkCommand(round % 2 ? 6 : 2 + random() % 12);
        const auto small = [&] { return static_cast<uint32_t>(random() % 256); };
        if (round % 2)
            Send(command, CLinkOpPacket{small(), LinkOperation(random() % 40), small(), small()}.ToBlock());
        else
            Send(command, AsBytes(RandomBytes(round % 100 ? small() : kMaxPacketSize, round)));
        // Answers are taken off the line and dropped, so that they do not pile up over the rounds.
        while (FX_CHECKLINK() == LinkStatus::PacketWaiting)
            Receive();
    }
    // The first of these may be taken for the second half of the last request.
    Send(LinkCommand::Wildcard, {});
    Send(LinkCommand::CurrentPath, {});
    // Skips late answers to the random requests. The packet that ends the loop holds the length of
    // the path, and the next one the path itself.
    while (Receive().command != LinkCommand::CurrentPath) {
    }
    EXPECT_THAT(std::string(AsText(Receive().data)), HasSubstr("Remote:C:"));
    EXPECT_EQ(ReadTestFile("file.txt"), "untouched");
}

} // namespace
