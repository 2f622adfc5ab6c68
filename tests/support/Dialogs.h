#pragma once

#include "support/Window.h"

#include <functional>
#include <memory>

// Say what should come up before the action that brings it up. Whatever was expected and has not come by the end of
// the test fails it.

/// What a message box showed.
struct ShownMessageBox {
    std::string title;
    std::string text;
    std::vector<int> buttons; ///< IDOK, IDCANCEL and so on, from left to right
    int defaultButton = 0;
};

class ExpectedMessageBox {
public:
    struct State;
    explicit ExpectedMessageBox(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    /// Waits until the box has come and has been answered; throws if it does not come.
    ShownMessageBox Wait() const;

private:
    std::shared_ptr<State> m_state;
};

/// Has the next message box, of any thread or program, answered with `answer`; its text must contain `text`. Several
/// calls expect several boxes in that order. A box that nobody expects is dismissed and fails the test.
/// `whileShown` runs before the answer, on another thread: the place to mend what Retry will try again.
ExpectedMessageBox ExpectMessageBox(std::string text, int answer = IDOK, std::function<void()> whileShown = {});

/// While it lives, no message box is unexpected: `choose` names the button to press, on another thread.
class AnyMessageBoxes {
public:
    explicit AnyMessageBoxes(std::function<int(const ShownMessageBox&)> choose);
    AnyMessageBoxes(const AnyMessageBoxes&) = delete;
    AnyMessageBoxes& operator=(const AnyMessageBoxes&) = delete;
    ~AnyMessageBoxes();
};

/// Has `user` called once a window whose title contains `title` is open and the calling thread pumps messages, as it
/// does inside DoModal. `user` fills the dialog in and closes it; should it fail, the dialog is cancelled. Each
/// call serves one dialog; calls that fit the same title are served in order. `user` may open further dialogs.
void ExpectDialog(std::string title, std::function<void(Window dialog)> user);

/// Called by the watchdog's thread.
void AnswerMessageBoxes();
/// Called after each test.
void VerifyExpectedDialogs();
