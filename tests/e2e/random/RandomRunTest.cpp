#include "Fence.h"

#include "host/FileManagerApp.h"
#include "support/Dialogs.h"
#include "support/Files.h"
#include "support/Linux.h"
#include "support/RandomUser.h"
#include "support/ResourceCounts.h"
#include "support/Wait.h"

#include "framework/Wnd.h"

#include <gmock/gmock.h>

#include <malloc.h>

namespace {

constexpr int kUsualSteps = 900;
/// After so many steps the files are replaced by fresh ones, behind the program's back.
constexpr int kStepsPerRound = 300;

// However long the run. These leave room for the panes that may be open, and for what Wine keeps after first use.
constexpr ResourceCounts kMostWhileRunning{.kernelHandles = 105, .gdiObjects = 480, .windows = 90, .menus = 90};
constexpr ResourceCounts kMostAfterwards{.kernelHandles = 90, .gdiObjects = 420, .windows = 0, .menus = 0};

constexpr char kMakeFiles[] = R"(
    mkdir -p stock/{d,e}/{docs/deep/deeper,empty,'with blanks.dir'}
    cd stock/d
    seq 2000 > numbers.txt; printf 'one\r\ntwo\r\n' > docs/a.txt; printf 'one\nthree' > docs/deep/b.txt; : > nothing
    head -c 70000 /bin/bash > data.bin; echo rem > run.bat; echo locked > locked.txt; echo x > '100%s.txt'
    for n in $(seq 60); do echo $n > "with blanks.dir/file $n.txt"; done
    zip -qr ../inner.zip docs; mv ../inner.zip docs; zip -qr pack.zip docs empty numbers.txt; head -c 300 pack.zip > cut.zip
    mkfs.fat -C disk.img 360 >/dev/null; mcopy -s -i disk.img docs numbers.txt ::
    cp -r docs pack.zip disk.img ../e; seq 3 3 2000 > ../e/numbers.txt; echo x > ../e/$'\u65E5'.txt
    chmod a-w locked.txt; ln -s docs junction)";
constexpr char kRestock[] = "chmod -R u+rwX d e; find d e -mindepth 1 -delete; cp -a stock/* .";

RandomUser::Habits FileManagerHabits()
{
    RandomUser::Habits habits{.keys = {"Down Down",
                                       "Down Down Down Down",
                                       "End Up",
                                       "End Up Up Up",
                                       "Down Enter",
                                       "End Up Enter",
                                       "Down Insert Insert",
                                       "End Up Up Insert Insert",
                                       "Add",
                                       "Subtract",
                                       "Multiply",
                                       "Apps",
                                       "Alt",
                                       "Alt+n",
                                       "Alt+Enter",
                                       "Ctrl+Enter",
                                       "Ctrl+PageUp",
                                       "Ctrl+PageDown",
                                       "Ctrl+Up",
                                       "Ctrl+Down",
                                       "Ctrl+Left",
                                       "Ctrl+Right",
                                       "Ctrl+\\",
                                       "Shift+End",
                                       "End F3",
                                       "End Up F4",
                                       "End Up Up Up Alt+F3",
                                       "Down F5",
                                       "End Up F5",
                                       "End Up Up F6"},
                              .texts = {"",
                                        "a",
                                        "new",
                                        "*.*",
                                        "*.txt",
                                        "?*.b*;*.zip",
                                        "..",
                                        ".",
                                        "\\",
                                        "D:\\",
                                        "E:\\",
                                        "E:\\docs",
                                        "docs",
                                        "numbers.txt",
                                        "data.bin",
                                        "pack.zip",
                                        "D:\\pack.zip\\docs",
                                        "E:\\disk.img",
                                        "E:\\new\\x.zip",
                                        "Q:\\none",
                                        "0",
                                        "1",
                                        "12",
                                        "-1",
                                        "20000",
                                        "99999999999",
                                        "1/2/2003",
                                        "%s%n",
                                        "\"",
                                        "a|b<",
                                        "[(\\",
                                        "o.*e",
                                        "caf\xE9 & co",
                                        std::string(MAX_PATH, 'x')},
                              .lines = {"D:", "E:", "cd D:\\", "cd D:\\docs", "cd D:\\pack.zip",
                                        "cd D:\\pack.zip\\docs", "cd D:\\disk.img", "cd E:\\disk.img\\docs",
                                        "cd D:\\with blanks.dir", "cd ..", "md made", "rd empty", "dir"}};
    for (const char* layer : {"", "Shift+", "Ctrl+", "Alt+"}) {
        for (const char* key : {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10"})
            habits.keys.push_back(std::string(layer) + key);
    }
    for (char letter = 'a'; letter <= 'z'; ++letter)
        habits.keys.push_back(std::string("Ctrl+") + letter);
    return habits;
}

/// Makes the use of a deleted object a crash.
void __cdecl SpoilAndFree(void* memory)
{
    constexpr int kNoAddress = 0xDD;
    if (memory)
        std::fill_n(static_cast<volatile BYTE*>(memory), _msize(memory), kNoAddress);
    std::free(memory);
}

class RandomRun : public testing::Test {
protected:
    /// Starts the program as often as the user ends it.
    void TakeSteps(int steps)
    {
        while (steps > 0) {
            if (!m_app) {
                SetCurrentDirectory(m_first.Path().c_str());
                ASSERT_TRUE(m_app.emplace().InitInstance());
            }
            steps -= m_user.Run(Window(*m_app->GetMainWnd()), steps);
            if (!m_app->GetMainWnd())
                EndProgram();
        }
    }

    void EndProgram()
    {
        if (!m_app)
            return;
        if (CWnd* main = m_app->GetMainWnd())
            main->DestroyWindow();
        m_app->ExitInstance();
        m_app.reset();
    }

    void ExpectAtMost(const ResourceCounts& most)
    {
        const ResourceCounts now = ResourceCounts::Take();
        m_user.Log(FormatText("holds %d handles, %d GDI objects, %d windows, %d menus", now.kernelHandles,
                              now.gdiObjects, now.windows, now.menus)
                       .Str());
        EXPECT_LE(now.kernelHandles, most.kernelHandles);
        EXPECT_LE(now.gdiObjects, most.gdiObjects);
        EXPECT_LE(now.windows, most.windows);
        EXPECT_LE(now.menus, most.menus);
    }

    int ChooseAnswer(const ShownMessageBox& box)
    {
        EXPECT_THAT(box.text, testing::Not(testing::HasSubstr("internal error")));
        EXPECT_THAT(box.text, testing::Not(testing::HasSubstr("not enough memory")));
        EXPECT_NE(box.text, "");
        m_user.Log("box " + box.text);
        // Mostly the first button, so that things get done; but seldom if that ends the program.
        constexpr int kOdds = 4;
        const bool asksToQuit = box.text.find("want to quit") != std::string::npos;
        if (m_answers() % kOdds != 0)
            return asksToQuit ? box.buttons.back() : box.buttons.front();
        return box.buttons[m_answers() % box.buttons.size()];
    }

    const TestDrive m_first{'D', "d"};
    const TestDrive m_second{'E', "e"};
    RandomUser m_user{FileManagerHabits()};
    std::mt19937 m_answers{static_cast<unsigned>(RandomUser::Seed())};
    std::optional<CFileManagerApp> m_app;
};

TEST_F(RandomRun, NeitherCrashesNorHangsNorLeaks)
{
    const Redirection spoiling("libstdc++-6", ExportOf<decltype(SpoilAndFree)>("msvcrt", "free"), SpoilAndFree);
    const AnyMessageBoxes boxes([&](const ShownMessageBox& box) { return ChooseAnswer(box); });
    Linux(kMakeFiles);

    const Fence fence;
    for (int steps = RandomUser::StepsToTake(kUsualSteps); steps > 0 && !HasFailure(); steps -= kStepsPerRound) {
        Linux(kRestock);
        TakeSteps(std::min(steps, kStepsPerRound));
        ExpectAtMost(kMostWhileRunning);
    }
    EndProgram();
    ExpectAtMost(kMostAfterwards);
    for (const std::string& command : m_user.UntriedCommands())
        m_user.Log("never given: " + command);
}

TEST(ResourceCounts, SeeEachKindOfLeak)
{
    const UniqueWindow first(CreateWindow(WC_STATIC, "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));
    const ResourceCounts before = ResourceCounts::Take();
    const UniqueKernelObject event(CreateEvent(nullptr, FALSE, FALSE, nullptr));
    const UniqueHandle<HBITMAP, DeleteObject> bitmap(CreateBitmap(1, 1, 1, 1, nullptr));
    const UniqueWindow child(CreateWindow(WC_STATIC, "", WS_CHILD, 0, 0, 0, 0, first.Get(), nullptr, nullptr, nullptr));
    const UniqueMenu menu(CreatePopupMenu());
    const ResourceCounts after = ResourceCounts::Take();
    EXPECT_EQ(after.kernelHandles, before.kernelHandles + 1);
    EXPECT_EQ(after.gdiObjects, before.gdiObjects + 1);
    EXPECT_EQ(after.windows, before.windows + 1);
    EXPECT_EQ(after.menus, before.menus + 1);
}

TEST(Fence, HidesAllButTheSandbox)
{
    const TestDrive drive('D', "d");
    const Fence fence;
    EXPECT_NO_THROW(WriteTestFile("D:\\inside"));
    for (const char* outside : {"Y:\\bin", "C:\\windows", "C:\\TESTS\\..\\windows", "\\\\?\\unix\\tmp", "/tmp"})
        EXPECT_FALSE(GetFileAttributes(outside) != INVALID_FILE_ATTRIBUTES) << outside;
    EXPECT_FALSE(MoveFile("D:\\inside", "C:\\outside"));
    EXPECT_FALSE(CopyFile("D:\\inside", "C:\\outside", TRUE));
    EXPECT_FALSE(CreateDirectory("C:\\outside", nullptr));
}

} // namespace
