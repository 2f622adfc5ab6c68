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

constexpr int kUsualSteps = 600;
/// After so many steps the program is started anew, on fresh files.
constexpr int kStepsPerRound = 300;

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
    RandomUser::Habits habits{
        .keys = {"Down Down", "Down Down Down Down", "End Up", "End Up Up Up", "Down Enter", "End Up Enter",
                 "Down Insert Insert", "End Up Up Insert Insert", "Add", "Subtract", "Multiply", "Apps", "Alt",
                 "Alt+n", "Alt+Enter", "Ctrl+Enter", "Ctrl+PageUp", "Ctrl+PageDown", "Ctrl+Up", "Ctrl+Down",
                 "Ctrl+Left", "Ctrl+Right", "Ctrl+\\", "Shift+End", "End F3", "End Up F4", "End Up Up Up Alt+F3",
                 "Down F5", "End Up F5", "End Up Up F6"},
        .texts = {"", "a", "new", "*.*", "*.txt", "?*.b*;*.zip", "..", ".", "\\", "D:\\", "E:\\", "E:\\docs", "docs",
                  "numbers.txt", "data.bin", "pack.zip", "D:\\pack.zip\\docs", "E:\\disk.img", "E:\\new\\x.zip",
                  "Q:\\none", "0", "1", "12", "-1", "20000", "99999999999", "1/2/2003", "%s%n", "\"", "a|b<", "[(\\",
                  "o.*e", "caf\xE9 & co", std::string(MAX_PATH, 'x')},
        .lines = {"D:", "E:", "cd D:\\", "cd D:\\docs", "cd D:\\pack.zip", "cd D:\\pack.zip\\docs", "cd D:\\disk.img",
                  "cd E:\\disk.img\\docs", "cd D:\\with blanks.dir", "cd ..", "md made", "rd empty", "dir"}};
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
    /// Starts the program, as often as the user ends it, and ends it after the steps.
    void RunProgram(int steps)
    {
        const Fence fence;
        while (steps > 0) {
            SetCurrentDirectory(m_first.Path().c_str());
            CFileManagerApp app;
            ASSERT_TRUE(app.InitInstance());
            steps -= m_user.Run(Window(*app.GetMainWnd()), steps);
            if (CWnd* main = app.GetMainWnd())
                main->DestroyWindow();
            app.ExitInstance();
        }
    }

    int ChooseAnswer(const ShownMessageBox& box)
    {
        EXPECT_THAT(box.text, testing::Not(testing::HasSubstr("internal error")));
        EXPECT_THAT(box.text, testing::Not(testing::HasSubstr("not enough memory")));
        EXPECT_NE(box.text, "");
        std::printf("BOX %s\n", box.text.c_str());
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
};

TEST_F(RandomRun, NeitherCrashesNorHangsNorLeaks)
{
    const Redirection spoiling("libstdc++-6", ExportOf<decltype(SpoilAndFree)>("msvcrt", "free"), SpoilAndFree);
    const AnyMessageBoxes boxes([&](const ShownMessageBox& box) { return ChooseAnswer(box); });
    Linux(kMakeFiles);

    for (int steps = RandomUser::StepsToTake(kUsualSteps); steps > 0; steps -= kStepsPerRound) {
        Linux(kRestock);
        RunProgram(std::min(steps, kStepsPerRound));
        const ResourceCounts now = ResourceCounts::Take();
        std::printf("COUNTS %d %d %d %d\n", now.kernelHandles, now.gdiObjects, now.windows, now.menus);
        std::fflush(stdout);
    }
    for (const std::string& command : m_user.UntriedCommands())
        std::printf("UNTRIED %s\n", command.c_str());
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
