#pragma once

#include "framework/WindowRef.h"

#include <thread>

/// Shows the guide. Its window has a thread of its own, so that it works beside any modal dialog or long operation and
/// is never made the owner of their questions.
class CGuide {
public:
    /// Destroy it after the calling thread's windows: it waits for its thread without serving messages.
    ~CGuide();

    /// `topic` is one of resources/HelpTopics.h.
    void Show(unsigned topic);

private:
    std::jthread m_thread;
    WindowRef m_window;
};
