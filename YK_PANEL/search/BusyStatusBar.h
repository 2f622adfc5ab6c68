#pragma once

#include "framework/Controls.h"

#include <atomic>

/// A dialog's status line, which while busy shows a row of blocks that grows step by step at its right end.
class CBusyStatusBar : public CControl {
public:
    CBusyStatusBar() : CControl(STATUSCLASSNAME) {}

    /// Makes the bar, hidden, along the bottom of a window.
    bool Create(HWND parent);

    // Any thread may call these.
    void SetText(const char* text) const;
    void SetBusy(bool busy);
    void Step();

protected:
    const MessageMap& GetMessageMap() const override;
    void DrawItem(const DRAWITEMSTRUCT& item) override;

private:
    void OnSize();
    void LayOutParts() const;

    std::atomic<unsigned> m_steps = 0;
    std::atomic<bool> m_busy = false;
};
