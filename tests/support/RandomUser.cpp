/*
 * Drives the application with random input from a second thread while the application's own thread
 * keeps handling messages. Run starts Act on the new thread and pumps messages until Act is done;
 * Act repeats TakeStep, which looks at the top window and chooses a fitting action, and then waits
 * for the application to fall idle. The threads meet in `idleTicks`, which a timer raises on the
 * pumping thread, and in the log, which has a lock. The random numbers and the command counts have
 * none and belong to the acting thread during Run.
 */
#include "support/RandomUser.h"

#include "support/Files.h"
#include "support/Input.h"
#include "support/Wait.h"
#include "support/Watchdog.h"

#include "framework/WinApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <dlgs.h>
#include <future>

namespace {

// Keys listed twice are twice as likely: "Tab" and "Down" come up 2 times in 21, the others once.
constexpr const char* kCommonKeys[] = {"Tab",      "Tab",   "Shift+Tab",  "Ctrl+Tab",  "Up",     "Down",   "Down",
                                       "Left",     "Right", "Home",       "End",       "PageUp", "Space",  "Enter",
                                       "PageDown", "Esc",   "Shift+Down", "Backspace", "Delete", "Insert", "Ctrl+End"};
constexpr const char* kMenuKeys[] = {"Down", "Down Down Down", "Up", "Up Up Up", "Left", "Right", "Enter", "Esc"};

/// The steps after which the user has had enough of menus and dialogs.
constexpr int kPatience = 25;

// Raised by the thread that pumps messages and polled by the acting one, hence atomic.
std::atomic<int> idleTicks = 0;

int ReadSetting(const char* variable, int usual)
{
    // A variable that is set but is not a number counts as 0, not as `usual`.
    const char* text = std::getenv(variable);
    return text ? std::atoi(text) : usual;
}

/// A timer's message comes only when no input is waiting, and comes in every modal loop.
void CALLBACK CountIdleTick(HWND, UINT, UINT_PTR, DWORD)
{
    ++idleTicks;
}

bool IsInMenuOrMoving(Window window)
{
    // The flags belong to the window's whole thread, so the frame can be asked even when a dialog
    // is in front.
    GUITHREADINFO info{.cbSize = sizeof info};
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) &&
           (info.flags & (GUI_INMENUMODE | GUI_INMOVESIZE));
}

std::string Describe(Window window)
{
    return window.ClassName() + ' ' + std::to_string(window.Id());
}

} // namespace

// Must be made while a test runs, since the log is named after the current suite. `keys` and
// `texts` must not be empty, because Pick divides by their size.
RandomUser::RandomUser(Habits habits)
    : m_habits(std::move(habits)), m_random(Seed()),
      m_log(ProgramPath(std::string("..\\") + testing::UnitTest::GetInstance()->current_test_suite()->name() + ".log"))
{
}

int RandomUser::Seed()
{
    return ReadSetting("YK_RANDOM_SEED", 1);
}

int RandomUser::StepsToTake(int usual)
{
    return ReadSetting("YK_RANDOM_STEPS", usual);
}

int RandomUser::Run(Window frame, int steps)
{
    m_frame = frame;
    // Without a window, the timer belongs to the calling thread, so Run must be called on the
    // thread that runs the application. The timer has to exist before Act starts, as WaitUntilIdle
    // counts on its ticks.
    const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, CountIdleTick);
    std::future<int> acting = std::async(std::launch::async, &RandomUser::Act, this, steps);
    while (acting.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        AfxGetApp()->PumpMessage();
    KillTimer(nullptr, timer);
    // Also rethrows here what Act may have thrown on its own thread.
    return acting.get();
}

// Commands that were grey whenever they were seen are included. To be called when Run is over, as
// the map has no lock.
std::vector<std::string> RandomUser::UntriedCommands() const
{
    std::vector<std::string> untried;
    for (const auto& [id, command] : m_commands) {
        if (command.timesGiven == 0)
            untried.push_back(command.text);
    }
    return untried;
}

int RandomUser::Act(int steps)
{
    int taken = 0;
    for (int stepsAway = 0; taken < steps && m_frame.Exists(); ++taken) {
        // Set anew for each step, so the limit applies to one step and not to the whole run.
        SetTestTimeout(kDefaultTestTimeout);
        TakeStep();
        WaitUntilIdle();
        stepsAway = IsBackInFrame() ? 0 : stepsAway + 1;
        // Happens after the 26th step in a row that ends outside the frame.
        if (stepsAway > kPatience)
            ReturnToFrame();
    }
    ReturnToFrame();
    return taken;
}

/// If the wait never ends, the watchdog reports the hang.
void RandomUser::WaitUntilIdle() const
{
    for (const int before = idleTicks; idleTicks == before;)
        Sleep(1);
}

/// Null in the moment between one dialog and the next.
Window RandomUser::TopWindow() const
{
    for (const Window window : TopLevelWindows()) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        // WS_CAPTION is made of two bits, one of which is WS_BORDER; testing for any bit would let
        // in windows that only have a border.
        const bool hasCaption = (GetWindowLong(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION;
        if (process == GetCurrentProcessId() && hasCaption && window.IsEnabled() && window.IsVisible() &&
            window != m_frame)
            return window;
    }
    return m_frame.IsEnabled() ? m_frame : Window();
}

bool RandomUser::IsBackInFrame() const
{
    // A frame that is gone counts as reached, or ReturnToFrame would never end.
    return !m_frame.Exists() || (TopWindow() == m_frame && !IsInMenuOrMoving(m_frame));
}

/// If that cannot be done, the watchdog reports the windows that stay.
void RandomUser::ReturnToFrame()
{
    // Does one thing a round and looks again once the application is idle, since closing one
    // window may open or uncover another.
    for (SetTestTimeout(kDefaultTestTimeout); !IsBackInFrame(); WaitUntilIdle()) {
        if (const Window top = TopWindow(); IsInMenuOrMoving(top ? top : m_frame)) {
            Press("Esc");
        } else if (top && top != m_frame) {
            Log("close \"" + top.Text() + '"');
            // Cancelling the question whether to save would keep its window open.
            GetDlgItem(top, IDNO) ? PostMessage(top, WM_COMMAND, IDNO, 0) : PostMessage(top, WM_CLOSE, 0, 0);
        }
    }
}

void RandomUser::TakeStep()
{
    const Window top = TopWindow();
    if (!top)
        return;
    const std::string title = top.Text();
    if (std::exchange(m_lastTop, top) != top)
        Log("in \"" + title + '"');
    // The order matters: an avoided dialog gets no input at all, and in a menu the keys go to the
    // menu whichever window is on top.
    if (std::ranges::count(m_habits.avoidedDialogs, title) > 0) {
        ReturnToFrame();
    } else if (IsInMenuOrMoving(top)) {
        Press(Pick(kMenuKeys));
    } else if (!top.IsVisible() || IsIconic(top)) {
        Log("restore");
        ShowWindow(top, SW_RESTORE);
    } else {
        // Windows gives keyboard input to the foreground window.
        if (GetForegroundWindow() != top)
            SetForegroundWindow(top);
        // Only a window with a menu bar is worked as the frame; the shell's folder view gives away
        // a file dialog.
        if (GetMenu(top))
            StepInFrame(top);
        else if (!top.Descendants("SHELLDLL_DefView").empty())
            StepInFileDialog(top);
        else
            StepInDialog(top);
    }
}

void RandomUser::StepInFrame(Window frame)
{
    // The weights add up to 25 with `lines`, so a common key has 6 chances in 25. Without lines
    // the weight 0 also keeps Pick from an empty list.
    DoOneOf({{6, [&] { Press(Pick(kCommonKeys)); }},
             {6, [&] { Press(Pick(m_habits.keys)); }},
             {5, [&] { GiveCommand(frame); }},
             {5, [&] { UseMouse(frame); }},
             {1, [&] { Type(Pick(m_habits.texts)); }},
             {m_habits.lines.empty() ? 0 : 2, [&] { Type(Pick(m_habits.lines)), Press("Enter"); }}});
}

void RandomUser::StepInDialog(Window dialog)
{
    constexpr int kLetters = 26;
    DoOneOf({{3, [&] { Press("Enter"); }},
             {3, [&] { Press(Pick(kCommonKeys)); }},
             {1, [&] { Press(std::string("Alt+") + static_cast<char>('a' + Below(kLetters))); }},
             {1, [&] { Type(Pick(m_habits.texts)); }},
             {2, [&] { UseMouse(dialog); }},
             {6, [&] { UseControl(dialog); }}});
}

/// Wine's own code, which does not survive long names or random clicks: it only gets a name.
void RandomUser::StepInFileDialog(Window dialog)
{
    constexpr size_t kLongestName = 40;
    const std::string name = Pick(m_habits.texts).substr(0, kLongestName);
    Log("name " + name);
    // The name field is a combo box or a plain edit box, depending on the dialog's style. An empty
    // text cancels the dialog.
    SetDlgItemText(dialog, GetDlgItem(dialog, cmb13) ? cmb13 : edt1, name.c_str());
    PostMessage(dialog, WM_COMMAND, name.empty() ? IDCANCEL : IDOK, 0);
}

void RandomUser::Press(const std::string& keys)
{
    Log("press " + keys);
    PressKeys(keys);
}

void RandomUser::Type(const std::string& text)
{
    Log("type " + text);
    TypeText(text);
}

/// Of a few commands that are not grey, the one that was given least often.
void RandomUser::GiveCommand(Window frame)
{
    std::vector<UINT> commands;
    CollectCommands(frame, GetMenu(frame), commands);
    if (commands.empty())
        return;
    // Four draws, which may repeat: with counts 3, 0, 2 and 0 the second wins. This favours rare
    // commands yet keeps the choice random.
    const UINT id = std::ranges::min({Pick(commands), Pick(commands), Pick(commands), Pick(commands)}, {},
                                     [&](UINT each) { return m_commands[each].timesGiven; });
    ++m_commands[id].timesGiven;
    Log("command " + std::to_string(id) + ' ' + m_commands[id].text);
    // Posted, because a command that opens a modal dialog would hold up a sent message until the
    // dialog closes, and this thread is the one to close it.
    PostMessage(frame, WM_COMMAND, id, 0);
}

void RandomUser::CollectCommands(Window frame, HMENU menu, std::vector<UINT>& commands)
{
    for (int item = 0; item < GetMenuItemCount(menu); ++item) {
        char text[MAX_PATH] = "";
        // The buttons of a maximised child window are in the menu bar too, and have no text.
        if (!GetMenuString(menu, item, text, sizeof text, MF_BYPOSITION))
            continue;
        if (const HMENU popup = GetSubMenu(menu, item)) {
            // Lets the frame update the popup as if it were being opened, so this must come before
            // its items are read.
            frame.Send(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), item);
            CollectCommands(frame, popup, commands);
            continue;
        }
        const UINT id = GetMenuItemID(menu, item);
        // Grey commands are entered too, so that UntriedCommands can name them. Separators never
        // get here, having no text.
        m_commands[id].text = text;
        if (!(GetMenuState(menu, item, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED)))
            commands.push_back(id);
    }
}

void RandomUser::UseMouse(Window top)
{
    std::vector<Window> targets = top.Descendants();
    // With the window itself in the list, there is always something to pick.
    targets.push_back(top);
    const Window target = Pick(targets);
    const POINT point = PickPoint(target);
    const auto use = [&](const char* name, void (*action)(Window, POINT)) {
        Log(name + Describe(target) + " at " + std::to_string(point.x) + ',' + std::to_string(point.y));
        action(target, point);
    };
    const auto drag = [&] {
        const Window end = Pick(targets);
        Log("drag from " + Describe(target) + " to " + Describe(end));
        DragMouse(target, point, end, PickPoint(end));
    };
    const auto clickWithKey = [&] {
        // Has to live until the click is done.
        const HeldKeys held(Below(2) ? "Ctrl" : "Shift");
        use("click with a key held ", ClickAt);
    };
    DoOneOf({{4, [&] { use("click ", ClickAt); }},
             {2, [&] { use("double-click ", DoubleClickAt); }},
             {1, [&] { use("right-click ", RightClickAt); }},
             {1, clickWithKey},
             {2, drag}});
}

/// Fills in a field or clicks a control, which a click at any point of the dialog would seldom hit.
void RandomUser::UseControl(Window dialog)
{
    std::vector<Window> controls = dialog.Descendants();
    std::erase_if(controls, [](Window each) { return !each.IsEnabled() || each.ClassName() == WC_STATIC; });
    if (controls.empty())
        return Press("Esc");
    const Window control = Pick(controls);
    if (control.ClassName() == WC_EDIT) {
        const POINT corner{};
        Log("fill in " + Describe(control));
        ClickAt(control, corner);
        // Selects what the field holds, so that the new text replaces it instead of making it ever
        // longer.
        PressKeys("Home Shift+End");
        Type(Pick(m_habits.texts));
    } else {
        Log("click " + Describe(control));
        ClickAt(control, PickPoint(control));
    }
}

/// More often near the top, where the items of a short list are.
POINT RandomUser::PickPoint(Window window)
{
    RECT area{};
    GetClientRect(window, &area);
    const auto within = [&](LONG size) { return Below(std::max(size, 1L)); };
    // The smaller of two draws: in a window 100 pixels high, three points in four fall in the
    // upper half. `within` counts an empty side as 1, since Below cannot take 0.
    return {within(area.right), std::min(within(area.bottom), within(area.bottom))};
}

void RandomUser::Log(const std::string& line)
{
    const std::lock_guard lock(m_logLock);
    // std::endl flushes the line, so the last step is in the log even if the application dies of
    // it.
    m_log << line << std::endl;
}

void RandomUser::DoOneOf(std::initializer_list<Choice> choices)
{
    // One lot per unit of weight: weights 3 and 1 give A, A, A, B. The lots point into `choices`,
    // which lasts for the call, and at least one weight must be above 0.
    std::vector<const Choice*> lots;
    for (const Choice& choice : choices)
        lots.insert(lots.end(), choice.weight, &choice);
    Pick(lots)->action();
}
