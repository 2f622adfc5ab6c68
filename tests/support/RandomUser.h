#pragma once

#include "support/Window.h"

#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <random>

/// Works the application of this process at random, from a thread of its own: keys, texts, the mouse and menu commands.
/// Each step is written to build/<target>-checked/<test suite>.log before it is taken.
class RandomUser {
public:
    struct Habits {
        /// For the frame, as for PressKeys, beside the keys that move about in every window.
        std::vector<std::string> keys;
        /// What is typed and put into fields.
        std::vector<std::string> texts;
        /// Lines that are typed into the frame and entered.
        std::vector<std::string> lines;
        /// The titles of dialogs that are closed as soon as they open.
        std::vector<std::string> avoidedDialogs;
    };

    explicit RandomUser(Habits habits);

    /// The environment variable YK_RANDOM_SEED, or 1.
    static int Seed();
    /// The environment variable YK_RANDOM_STEPS, or `usual`.
    static int StepsToTake(int usual);

    /// Takes the steps while this thread runs the application's loop, then closes all menus and dialogs. Answers the
    /// steps taken, which are fewer if one of them closed the frame. The test fails if this thread stops answering
    /// or if a window cannot be got rid of.
    int Run(Window frame, int steps);

    /// The commands that were seen in a menu and never given.
    std::vector<std::string> UntriedCommands() const;
    /// For any thread.
    void Log(const std::string& line);

private:
    struct MenuCommand {
        std::string text;
        int timesGiven = 0;
    };

    int Act(int steps);
    void WaitUntilIdle() const;
    Window TopWindow() const;
    bool IsBackInFrame() const;
    void ReturnToFrame();

    void TakeStep();
    void StepInFrame(Window frame);
    void StepInDialog(Window dialog);
    void StepInFileDialog(Window dialog);

    void Press(const std::string& keys);
    void Type(const std::string& text);
    void GiveCommand(Window frame);
    void CollectCommands(Window frame, HMENU menu, std::vector<UINT>& commands);
    void UseMouse(Window top);
    void UseControl(Window dialog);
    POINT PickPoint(Window window);

    int Below(size_t limit) { return static_cast<int>(m_random() % limit); }
    template <class Range>
    auto Pick(const Range& range)
    {
        return range[Below(std::size(range))];
    }

    struct Choice {
        int weight;
        std::function<void()> action;
    };
    void DoOneOf(std::initializer_list<Choice> choices);

    Habits m_habits;
    std::mt19937 m_random;
    std::mutex m_logLock;
    std::ofstream m_log;
    std::map<UINT, MenuCommand> m_commands;
    Window m_frame;
    Window m_lastTop;
};
