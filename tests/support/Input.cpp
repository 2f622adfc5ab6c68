/*
 * Turns key names, text and mouse actions into system input events. Each public function builds
 * its whole list of events first and hands it to Play, which queues them in one go and then pumps
 * messages. Keys pass from names to chords of key codes to events; mouse events start with a move,
 * whose position the button events after it copy. HeldKeys splits a press in two, with the release
 * in its destructor.
 */
#include "support/Input.h"

#include "support/Wait.h"

#include <map>
#include <ranges>
#include <sstream>
#include <stdexcept>

namespace {

using Chord = std::vector<WORD>;
using Events = std::vector<INPUT>;

// Named keys are tried first, then single characters, then function keys, so "F" is the letter and
// "F5" gives VK_F1 + 5 - 1.
WORD KeyNamed(const std::string& name)
{
    static const std::map<std::string, WORD> keys{
        {"Enter", VK_RETURN},      {"Esc", VK_ESCAPE},     {"Tab", VK_TAB},
        {"Space", VK_SPACE},       {"Backspace", VK_BACK}, {"Insert", VK_INSERT},
        {"Delete", VK_DELETE},     {"Home", VK_HOME},      {"End", VK_END},
        {"PageUp", VK_PRIOR},      {"PageDown", VK_NEXT},  {"Left", VK_LEFT},
        {"Right", VK_RIGHT},       {"Up", VK_UP},          {"Down", VK_DOWN},
        {"Apps", VK_APPS},         {"Add", VK_ADD},        {"Subtract", VK_SUBTRACT},
        {"Multiply", VK_MULTIPLY}, {"Divide", VK_DIVIDE},  {"Ctrl", VK_CONTROL},
        {"Shift", VK_SHIFT},       {"Alt", VK_MENU}};
    if (keys.contains(name))
        return keys.at(name);
    // The low byte is the key alone, without the shift state, so "a" and "A" press the same key;
    // Shift has to be named.
    if (name.size() == 1)
        return LOBYTE(VkKeyScan(name[0]));
    if (name.starts_with('F') && std::isdigit(name[1]))
        return VK_F1 + std::stoi(name.substr(1)) - 1;
    throw std::runtime_error("No key is called " + name);
}

// "Ctrl+Shift+Home" gives three codes in that order. As the plus sign separates names, the plus
// key can only be asked for as "Add".
Chord ParseChord(std::string_view text)
{
    Chord chord;
    std::istringstream names{std::string(text)};
    for (std::string name; std::getline(names, name, '+');)
        chord.push_back(KeyNamed(name));
    return chord;
}

INPUT KeyEvent(WORD key, DWORD flags)
{
    // Without this flag the arrows, Home, Delete and their neighbours would count as keys of the
    // numeric pad.
    const bool extended = (key >= VK_PRIOR && key <= VK_DELETE) || key == VK_DIVIDE || key == VK_APPS;
    const auto scanCode = static_cast<WORD>(MapVirtualKey(key, MAPVK_VK_TO_VSC));
    return {.type = INPUT_KEYBOARD, .ki = {key, scanCode, flags | (extended ? KEYEVENTF_EXTENDEDKEY : 0)}};
}

void AddDown(Events& events, const Chord& chord)
{
    for (const WORD key : chord)
        events.push_back(KeyEvent(key, 0));
}

// Releases in reverse, so that in Ctrl+C the C goes up while Ctrl is still down.
void AddUp(Events& events, const Chord& chord)
{
    for (const WORD key : std::views::reverse(chord))
        events.push_back(KeyEvent(key, KEYEVENTF_KEYUP));
}

void AddPress(Events& events, const Chord& chord)
{
    AddDown(events, chord);
    AddUp(events, chord);
}

void AddCharacter(Events& events, char character)
{
    constexpr BYTE kNeedsShift = 1;
    const SHORT key = VkKeyScan(character);
    // The high byte holds the shift state. Zero or Shift alone is typed with real keys; a
    // character that needs other modifiers, or has no key at all, is sent as Unicode.
    if (HIBYTE(key) == 0) {
        AddPress(events, {LOBYTE(key)});
    } else if (HIBYTE(key) == kNeedsShift) {
        AddPress(events, {VK_SHIFT, LOBYTE(key)});
    } else {
        wchar_t wide = 0;
        MultiByteToWideChar(CP_ACP, 0, &character, 1, &wide, 1);
        for (const DWORD flags : {KEYEVENTF_UNICODE, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP})
            events.push_back({.type = INPUT_KEYBOARD, .ki = {0, wide, flags}});
    }
}

void AddMove(Events& events, Window window, POINT point)
{
    constexpr int kWholeScreen = 0x10000;
    // Absolute positions divide the screen into 65536 steps, and the added half aims at the middle
    // of a pixel. On a screen 1024 wide, pixel 512 becomes 32800, which maps back to 512.5 and so
    // to pixel 512.
    const auto scale = [](int pixel, int size) { return (pixel * kWholeScreen + kWholeScreen / 2) / size; };
    ClientToScreen(window, &point);
    events.push_back({.type = INPUT_MOUSE,
                      .mi = {.dx = scale(point.x, GetSystemMetrics(SM_CXSCREEN)),
                             .dy = scale(point.y, GetSystemMetrics(SM_CYSCREEN)),
                             .dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE}});
}

/// Each event repeats the place of the move before it: a late report from the display may have put the pointer back.
void AddButtons(Events& events, std::initializer_list<DWORD> changes)
{
    // The list must end in a mouse event when this is called. It is copied because emplace_back
    // may move the list's storage.
    const INPUT move = events.back();
    for (const DWORD flags : changes)
        events.emplace_back(move).mi.dwFlags |= flags;
}

/// Queues all events before any is handled: a handler may start a loop (a menu, a drag) that waits for the later ones.
void Play(Events events)
{
    SendInput(events.size(), events.data(), sizeof(INPUT));
    PumpMessages();
}

void PlayButtonsAt(Window window, POINT point, std::initializer_list<DWORD> changes)
{
    Events events;
    AddMove(events, window, point);
    AddButtons(events, changes);
    // Dated apart, so that two clicks that a test makes on one spot are no double click.
    static DWORD time = 0;
    // With a double-click time of 500, clicks at ticks 10000 and 10020 are dated 10000 and 10501.
    // All events of one call share a date, so the two clicks of DoubleClickAt still make a double
    // click.
    time = std::max(GetTickCount(), time + GetDoubleClickTime() + 1);
    for (INPUT& event : events)
        event.mi.time = time;
    Play(events);
}

} // namespace

void PressKeys(std::string_view keys)
{
    Events events;
    std::istringstream chords{std::string(keys)};
    for (std::string chord; chords >> chord;)
        AddPress(events, ParseChord(chord));
    Play(events);
}

void TypeText(std::string_view text)
{
    Events events;
    for (const char character : text)
        AddCharacter(events, character);
    Play(events);
}

// Keeps the parsed chord so that the destructor releases exactly the keys pressed here.
HeldKeys::HeldKeys(std::string_view keys) : m_keys(ParseChord(keys))
{
    Events events;
    AddDown(events, m_keys);
    Play(events);
}

HeldKeys::~HeldKeys()
{
    Events events;
    AddUp(events, m_keys);
    Play(events);
}

void ClickAt(Window window, POINT point)
{
    PlayButtonsAt(window, point, {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
}

void DoubleClickAt(Window window, POINT point)
{
    PlayButtonsAt(window, point, {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
}

void RightClickAt(Window window, POINT point)
{
    PlayButtonsAt(window, point, {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP});
}

void DragMouse(Window from, POINT start, Window to, POINT end)
{
    Events events;
    AddMove(events, from, start);
    AddButtons(events, {MOUSEEVENTF_LEFTDOWN});
    // The second move comes while the button is down, and the release after it copies its
    // position, so the order of these calls makes the drag.
    AddMove(events, to, end);
    AddButtons(events, {MOUSEEVENTF_LEFTUP});
    Play(events);
}
