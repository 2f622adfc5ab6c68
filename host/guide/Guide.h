#pragma once

#include "framework/WinThread.h"
#include "framework/WindowRef.h"

/// Shows the guide. Its window has a thread of its own, so that it works beside any modal dialog or long operation and
/// is never made the owner of their questions.
class CGuide {
public:
    ~CGuide();

    /// `topic` is one of resources/HelpTopics.h.
    void Show(unsigned topic);

private:
    void Start();

    std::unique_ptr<CWinThread> m_thread;
    WindowRef m_window;
};
