#pragma once

#include "framework/String.h"
#include "framework/Win32.h"
#include "util/Api.h"

class CWnd;

/// Keeps what was entered in a dialog's combo box in a profile section: the latest texts or, for a drop-down list,
/// the selected index.
///
/// Each text is stored under a letter, and the value "MRULIST" holds the letters, the most recent first.
class YK_UTIL_API CMruCombo {
public:
    static constexpr int kUsualCount = 10;

    /// Fills the combo box and selects the latest entry. False if the dialog has no such control.
    bool Create(int controlId, const char* section, int maxCount, CWnd* dialog);
    /// Stores the current entry, after which the object is detached; an empty text is not stored and leaves it
    /// attached. False if it is not attached or the control is gone.
    bool Archive();

private:
    std::string ReadLetters() const;
    CString ReadText(char letter) const;
    void Remember(const CString& text) const;

    HWND m_combo = nullptr;
    CString m_section;
    int m_maxCount = 0;
};
