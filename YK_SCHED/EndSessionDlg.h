#pragma once

#include "framework/Dialog.h"

/// The modeless notice that an end-of-session task keeps the session from ending.
class CEndSessionDlg : public CDialog {
public:
    CEndSessionDlg();

    /// Opens the notice, unless it is open, on top of all windows.
    void Show();

protected:
    const MessageMap& GetMessageMap() const override;
};
