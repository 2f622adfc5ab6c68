#pragma once

#include "framework/CommonControls.h"

#include <functional>

/// The month and year above a calendar, with the spin button that turns them. To that button, whose buddy it is, its
/// text is a number of months.
class CCalendarCaption : public CWnd {
public:
    /// Hears which month the user turns to; the month counts from 0.
    using Turning = std::function<void(int year, int month)>;

    /// Creates both windows in a rectangle of a dialog; in the tab order they follow `previous`.
    bool Create(WindowRef previous, const CRect& rect, Turning turning);
    void ShowMonth(int year, int month);

protected:
    const MessageMap& GetMessageMap() const override;

private:
    void OnPaint();
    bool OnSetText(WPARAM, LPARAM text);
    int OnGetText(WPARAM size, LPARAM buffer);

    CSpinButtonCtrl m_spin;
    Turning m_turning;
    int m_months = 0;
};
