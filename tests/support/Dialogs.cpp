/*
 * Answers message boxes and works dialogs on a test's behalf, by two separate paths. Message boxes
 * are found by AnswerMessageBoxes on the watchdog's thread, which takes expectations from the
 * front of a queue that the test fills, so boxesLock guards that queue. Dialogs are found by a
 * timer on the thread that called ExpectDialog, so their list has no lock. Both paths mark a
 * window before dealing with it, which keeps a later scan from serving it twice.
 * VerifyExpectedDialogs reports and clears what is left over.
 */
#include "support/Dialogs.h"

#include "support/Wait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>

// Shared by the queue and the object that the test holds, so it outlives its place in the queue.
// The answering thread fills in shown before it sets answered; Wait reads them in the reverse
// order and so needs no lock.
struct ExpectedMessageBox::State {
    std::string text;
    int answer = IDOK;
    std::function<void()> whileShown;
    ShownMessageBox shown;
    std::atomic<HWND> answered = nullptr; ///< the box, once its answer is under way
};

namespace {

struct ExpectedDialog {
    std::string title;
    std::function<void(Window)> user;
};

// The controls of a message box.
constexpr int kIconId = 0x0440;
constexpr int kTextId = 0xFFFF;

/// Marks a window that has been dealt with and may take a moment to close.
constexpr char kTakenProperty[] = "Taken by the test";

std::mutex boxesLock;
std::deque<std::shared_ptr<ExpectedMessageBox::State>> expectedBoxes;
std::function<int(const ShownMessageBox&)> chooseAnyAnswer;

std::deque<ExpectedDialog> expectedDialogs;
UINT_PTR dialogTimer = 0;

bool IsMessageBox(Window window)
{
    const HWND icon = GetDlgItem(window, kIconId);
    return icon && (GetWindowLong(icon, GWL_STYLE) & SS_TYPEMASK) == SS_ICON && GetDlgItem(window, kTextId);
}

ShownMessageBox ReadMessageBox(Window box)
{
    ShownMessageBox shown{box.Text(), Window(GetDlgItem(box, kTextId)).Text()};
    std::vector<Window> buttons = box.Descendants(WC_BUTTON);
    std::ranges::sort(buttons, {}, [](Window button) { return button.Rect().left; });
    for (const Window button : buttons) {
        shown.buttons.push_back(button.Id());
        if ((GetWindowLong(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            shown.defaultButton = button.Id();
    }
    return shown;
}

bool Offers(const ShownMessageBox& box, int button)
{
    return std::ranges::count(box.buttons, button) > 0;
}

// Yes, No and Cancel give IDCANCEL; Abort, Retry and Ignore give IDABORT; a box with OK alone
// falls through to IDOK.
int MostCautiousAnswer(const ShownMessageBox& box)
{
    for (const int button : {IDCANCEL, IDABORT, IDNO}) {
        if (Offers(box, button))
            return button;
    }
    return IDOK;
}

// Takes boxesLock itself, and the mutex is not recursive, so a caller must not hold it. Null means
// that nothing is expected.
std::shared_ptr<ExpectedMessageBox::State> TakeExpectedBox()
{
    const std::lock_guard lock(boxesLock);
    if (expectedBoxes.empty())
        return nullptr;
    const auto next = expectedBoxes.front();
    expectedBoxes.pop_front();
    return next;
}

/// Runs a test's function where an exception must not get out; false if one tried to.
bool RunGuarded(const std::function<void()>& function)
{
    try {
        function();
        return true;
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
        return false;
    }
}

void AnswerMessageBox(Window box)
{
    const ShownMessageBox shown = ReadMessageBox(box);
    // The choice is made under the lock, so ~AnyMessageBoxes waits for one in progress. The
    // function must not call ExpectMessageBox, which takes the same lock.
    if (const std::lock_guard lock(boxesLock); chooseAnyAnswer) {
        // A stray key may have closed it.
        if (box.IsVisible() && !shown.buttons.empty())
            PostMessage(box, WM_COMMAND, chooseAnyAnswer(shown), 0);
        return;
    }
    const auto expected = TakeExpectedBox();
    // Stays the answer in each branch that reports a failure, so that the box is still told to
    // close.
    int answer = MostCautiousAnswer(shown);
    if (!expected)
        ADD_FAILURE() << "Unexpected message box: " << shown.text;
    else if (shown.text.find(expected->text) == std::string::npos)
        ADD_FAILURE() << "Expected a message box with \"" << expected->text << "\", but it says: " << shown.text;
    else if (!Offers(shown, expected->answer))
        ADD_FAILURE() << "No button " << expected->answer << " in the message box: " << shown.text;
    else if (!expected->whileShown || RunGuarded(expected->whileShown))
        answer = expected->answer;

    PostMessage(box, WM_COMMAND, answer, 0);
    if (expected) {
        expected->shown = shown;
        expected->answered = box;
    }
}

void CALLBACK LookForExpectedDialog(HWND, UINT, UINT_PTR, DWORD)
{
    if (expectedDialogs.empty())
        return;
    for (const Window window : OpenWindows()) {
        if (GetProp(window, kTakenProperty) || IsMessageBox(window) || !window.IsEnabled())
            continue;
        const std::string title = window.Text();
        const auto expected = std::ranges::find_if(expectedDialogs, [&](const ExpectedDialog& dialog) {
            return title.find(dialog.title) != std::string::npos;
        });
        if (expected == expectedDialogs.end())
            continue;
        SetProp(window, kTakenProperty, window);

        // Taken out of the list before the call: user may call ExpectDialog, or pump messages and
        // so enter this function again, and either can change the list.
        const auto user = std::move(expected->user);
        expectedDialogs.erase(expected);
        RunGuarded([&] { user(window); });
        if (testing::Test::HasFailure())
            PostMessage(window, WM_COMMAND, IDCANCEL, 0);
        return;
    }
}

} // namespace

ShownMessageBox ExpectedMessageBox::Wait() const
{
    // Until the box is gone its owner is disabled, and would lose the keys that the test presses next.
    if (!WaitFor([&] { return m_state->answered.load() && !IsWindow(m_state->answered); }))
        throw std::runtime_error("No message box with \"" + m_state->text + "\" came. " + DescribeOpenWindows());
    return m_state->shown;
}

ExpectedMessageBox ExpectMessageBox(std::string text, int answer, std::function<void()> whileShown)
{
    const std::lock_guard lock(boxesLock);
    expectedBoxes.push_back(
        std::make_shared<ExpectedMessageBox::State>(std::move(text), answer, std::move(whileShown)));
    // Read under the same lock as push_back, or the watchdog could take the box in between.
    return ExpectedMessageBox(expectedBoxes.back());
}

AnyMessageBoxes::AnyMessageBoxes(std::function<int(const ShownMessageBox&)> choose)
{
    const std::lock_guard lock(boxesLock);
    chooseAnyAnswer = std::move(choose);
}

AnyMessageBoxes::~AnyMessageBoxes()
{
    const std::lock_guard lock(boxesLock);
    chooseAnyAnswer = nullptr;
}

void ExpectDialog(std::string title, std::function<void(Window dialog)> user)
{
    expectedDialogs.push_back({std::move(title), std::move(user)});
    // One timer serves all expected dialogs. It belongs to this thread and calls back only while
    // the thread handles messages.
    if (!dialogTimer)
        dialogTimer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, LookForExpectedDialog);
}

void AnswerMessageBoxes()
{
    for (const Window window : OpenWindows()) {
        // The mark is part of the condition: a box that cannot be marked, perhaps because it has
        // just closed, is left alone.
        if (IsMessageBox(window) && !GetProp(window, kTakenProperty) && SetProp(window, kTakenProperty, window))
            RunGuarded([&] { AnswerMessageBox(window); });
    }
}

// Must run on the thread that called ExpectDialog, since a timer without a window can be killed
// only there. Emptying both lists keeps leftovers out of the next test.
void VerifyExpectedDialogs()
{
    while (const auto box = TakeExpectedBox())
        ADD_FAILURE() << "No message box with \"" << box->text << "\" came";
    for (const ExpectedDialog& dialog : std::exchange(expectedDialogs, {}))
        ADD_FAILURE() << "No dialog \"" << dialog.title << "\" came";
    KillTimer(nullptr, std::exchange(dialogTimer, 0));
}
