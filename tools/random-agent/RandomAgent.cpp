// Works the file manager at random from outside its process, as tools/random-run starts it: keys, clicks and commands
// posted to its windows at any moment, dialogs or not. It starts the program again when it closes normally and stops
// at the first crash or hang. Every action is written to the log before it is taken.
//
// Usage: RandomAgent PROGRAM COMMANDS SEED ACTIONS
// COMMANDS is a file with one command number a line. The log goes to the standard output, which lies outside the
// drives that the program can reach; the outcome to the standard error. Exit status: 0 done, 1 crash, 2 hang, 3 the
// program did not start.

#include <windows.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr DWORD kStartPatienceMs = 60000;
constexpr UINT kHangPatienceMs = 60000;
constexpr int kExitCrashed = 1;
constexpr int kExitHung = 2;
constexpr int kExitNotStarted = 3;

struct Key {
    WORD vk;
    const char* name;
};

// Alt, Ctrl and Shift are added at random.
constexpr std::array kKeys{
    Key{VK_F1, "F1"},
    Key{VK_F2, "F2"},
    Key{VK_F3, "F3"},
    Key{VK_F4, "F4"},
    Key{VK_F5, "F5"},
    Key{VK_F6, "F6"},
    Key{VK_F7, "F7"},
    Key{VK_F8, "F8"},
    Key{VK_F9, "F9"},
    Key{VK_F10, "F10"},
    Key{VK_F11, "F11"},
    Key{VK_F12, "F12"},
    Key{VK_RETURN, "Enter"},
    Key{VK_ESCAPE, "Esc"},
    Key{VK_TAB, "Tab"},
    Key{VK_SPACE, "Space"},
    Key{VK_UP, "Up"},
    Key{VK_DOWN, "Down"},
    Key{VK_LEFT, "Left"},
    Key{VK_RIGHT, "Right"},
    Key{VK_HOME, "Home"},
    Key{VK_END, "End"},
    Key{VK_PRIOR, "PageUp"},
    Key{VK_NEXT, "PageDown"},
    Key{VK_INSERT, "Insert"},
    Key{VK_DELETE, "Del"},
    Key{VK_BACK, "Backspace"},
    Key{VK_APPS, "Apps"},
    Key{VK_ADD, "Add"},
    Key{VK_SUBTRACT, "Sub"},
    Key{VK_MULTIPLY, "Mul"},
    Key{'A', "A"},
    Key{'C', "C"},
    Key{'D', "D"},
    Key{'E', "E"},
    Key{'F', "F"},
    Key{'L', "L"},
    Key{'N', "N"},
    Key{'O', "O"},
    Key{'S', "S"},
    Key{'T', "T"},
    Key{'Y', "Y"},
    Key{'Z', "Z"},
    Key{'1', "1"},
};

struct Program {
    PROCESS_INFORMATION process{};
    HWND main = nullptr;
};

std::mt19937 generator;

int Draw(int below)
{
    return std::uniform_int_distribution<int>(0, below - 1)(generator);
}

void Log(const std::string& line)
{
    std::cout << line << std::endl;
}

DWORD ProcessOf(HWND window)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process;
}

struct Search {
    DWORD process;
    HWND found = nullptr;
};

BOOL CALLBACK FindMainWindow(HWND window, LPARAM lParam)
{
    auto& search = *reinterpret_cast<Search*>(lParam);
    if (ProcessOf(window) == search.process && IsWindowVisible(window) &&
        FindWindowEx(window, nullptr, "MDIClient", nullptr)) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

bool Start(const char* path, Program& program)
{
    STARTUPINFOA startup{.cb = sizeof startup};
    std::string commandLine = std::string("\"") + path + "\"";
    if (!CreateProcessA(path, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, "D:\\", &startup,
                        &program.process))
        return false;
    const ULONGLONG deadline = GetTickCount64() + kStartPatienceMs;
    while (GetTickCount64() < deadline) {
        Search search{program.process.dwProcessId};
        EnumWindows(FindMainWindow, reinterpret_cast<LPARAM>(&search));
        if (search.found) {
            program.main = search.found;
            return true;
        }
        if (WaitForSingleObject(program.process.hProcess, 100) == WAIT_OBJECT_0)
            return false;
    }
    return false;
}

void Forget(Program& program)
{
    CloseHandle(program.process.hThread);
    CloseHandle(program.process.hProcess);
    program = {};
}

/// Windows of programs that the file manager started (editors, help, the scheduler, a prompt) are asked to close,
/// so that keys keep going to the file manager.
BOOL CALLBACK CloseForeignWindow(HWND window, LPARAM lParam)
{
    const DWORD process = ProcessOf(window);
    if (IsWindowVisible(window) && process != static_cast<DWORD>(lParam) && process != GetCurrentProcessId())
        PostMessage(window, WM_CLOSE, 0, 0);
    return TRUE;
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM lParam)
{
    reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(window);
    return TRUE;
}

std::string TitleOf(HWND window)
{
    char title[128] = "";
    GetWindowText(window, title, sizeof title);
    return title;
}

/// The window that takes the user's input: the dialog or message box on top, else the main window.
HWND InputWindow(const Program& program)
{
    const HWND popup = GetLastActivePopup(program.main);
    return popup && IsWindowVisible(popup) ? popup : program.main;
}

void SendKey(WORD vk, bool up)
{
    INPUT input{.type = INPUT_KEYBOARD};
    input.ki.wVk = vk;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof input);
}

void PressKey(const Program& program)
{
    const Key& key = kKeys[Draw(kKeys.size())];
    std::vector<WORD> modifiers;
    std::string name;
    for (const auto& [vk, text] :
         {std::pair<WORD, const char*>{VK_CONTROL, "Ctrl+"}, {VK_MENU, "Alt+"}, {VK_SHIFT, "Shift+"}}) {
        if (Draw(6) == 0) {
            modifiers.push_back(vk);
            name += text;
        }
    }
    const HWND target = InputWindow(program);
    Log("key " + name + key.name + " in \"" + TitleOf(target) + "\"");
    if (ProcessOf(GetForegroundWindow()) != program.process.dwProcessId)
        SetForegroundWindow(target);
    for (const WORD vk : modifiers)
        SendKey(vk, false);
    SendKey(key.vk, false);
    SendKey(key.vk, true);
    for (auto vk = modifiers.rbegin(); vk != modifiers.rend(); ++vk)
        SendKey(*vk, true);
}

void Click(const Program& program)
{
    // Now and then the main window under a dialog, which must not take the click.
    const HWND target = Draw(5) == 0 ? program.main : InputWindow(program);
    RECT rect{};
    GetWindowRect(target, &rect);
    const int x = rect.left + Draw(std::max<int>(rect.right - rect.left, 1));
    const int y = rect.top + Draw(std::max<int>(rect.bottom - rect.top, 1));
    const int kind = Draw(10);
    const char* name = kind < 7 ? "click" : kind < 9 ? "right-click" : "double-click";
    Log(std::string(name) + " " + std::to_string(x) + "," + std::to_string(y) + " in \"" + TitleOf(target) + "\"");

    INPUT move{.type = INPUT_MOUSE};
    move.mi.dx = x * 65535 / std::max(GetSystemMetrics(SM_CXSCREEN) - 1, 1);
    move.mi.dy = y * 65535 / std::max(GetSystemMetrics(SM_CYSCREEN) - 1, 1);
    move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &move, sizeof move);
    const DWORD down = kind < 7 || kind == 9 ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN;
    const DWORD up = down == MOUSEEVENTF_LEFTDOWN ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP;
    for (int times = kind == 9 ? 2 : 1; times > 0; --times) {
        INPUT press[2]{{.type = INPUT_MOUSE}, {.type = INPUT_MOUSE}};
        press[0].mi.dwFlags = down;
        press[1].mi.dwFlags = up;
        SendInput(2, press, sizeof press[0]);
    }
}

void PostCommand(const Program& program, const std::vector<UINT>& commands)
{
    // Mostly to the main window, as a menu would; now and then straight to a pane's frame or view.
    HWND target = program.main;
    if (Draw(5) == 0) {
        std::vector<HWND> children;
        EnumChildWindows(program.main, CollectWindow, reinterpret_cast<LPARAM>(&children));
        if (!children.empty())
            target = children[Draw(children.size())];
    }
    const UINT command = commands[Draw(commands.size())];
    Log("post " + std::to_string(command) + " to \"" + TitleOf(target) + "\" while \"" + TitleOf(InputWindow(program)) +
        "\" is on top");
    PostMessage(target, WM_COMMAND, command, 0);
}

std::vector<UINT> ReadCommands(const char* path)
{
    std::vector<UINT> commands;
    std::ifstream file(path);
    for (UINT command = 0; file >> command;)
        commands.push_back(command);
    return commands;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: RandomAgent PROGRAM COMMANDS SEED ACTIONS\n");
        return kExitNotStarted;
    }
    const char* path = argv[1];
    const std::vector<UINT> commands = ReadCommands(argv[2]);
    generator.seed(std::stoul(argv[3]));
    const int actions = std::stoi(argv[4]);
    if (commands.empty()) {
        std::fprintf(stderr, "RandomAgent: no commands in %s\n", argv[2]);
        return kExitNotStarted;
    }

    Program program;
    int starts = 0;
    for (int action = 0; action < actions; ++action) {
        if (!program.main || WaitForSingleObject(program.process.hProcess, 0) == WAIT_OBJECT_0) {
            if (program.main) {
                DWORD code = 0;
                GetExitCodeProcess(program.process.hProcess, &code);
                Log("the program ended with status " + std::to_string(code));
                Forget(program);
                if (code != 0) {
                    std::fprintf(stderr, "crash: status 0x%08lX after %d actions\n", code, action);
                    return kExitCrashed;
                }
            }
            Log("start");
            if (!Start(path, program)) {
                std::fprintf(stderr, "the program did not start (%d starts before)\n", starts);
                return kExitNotStarted;
            }
            ++starts;
        }
        DWORD_PTR answer = 0;
        if (!SendMessageTimeout(program.main, WM_NULL, 0, 0, SMTO_NORMAL, kHangPatienceMs, &answer)) {
            // A program that has closed its window is on its way out.
            if (!IsWindow(program.main) &&
                WaitForSingleObject(program.process.hProcess, kHangPatienceMs) == WAIT_OBJECT_0) {
                --action;
                continue;
            }
            if (WaitForSingleObject(program.process.hProcess, 0) == WAIT_TIMEOUT) {
                std::fprintf(stderr, "hang: no answer for %u ms after %d actions\n", kHangPatienceMs, action);
                return kExitHung;
            }
        }
        EnumWindows(CloseForeignWindow, program.process.dwProcessId);

        std::cout << action << ' ';
        const int kind = Draw(100);
        if (kind < 45)
            PressKey(program);
        else if (kind < 65)
            Click(program);
        else if (kind < 95)
            PostCommand(program, commands);
        else
            Log("pause");
        Sleep(Draw(4) == 0 ? 100 + Draw(300) : Draw(30));
    }
    std::fprintf(stderr, "%d actions, %d starts, no crash\n", actions, starts);
    return 0;
}
