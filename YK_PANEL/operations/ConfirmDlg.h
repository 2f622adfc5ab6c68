#pragma once

#include "framework/Dialog.h"
#include "operations/OperationUser.h"

/// Asks a question that can be answered for one object or for all.
class CConfirmDlg : public CDialog {
public:
    CConfirmDlg(HWND parent, Question question);

    ConfirmAnswer Ask();

private:
    const MessageMap& GetMessageMap() const override;
    bool OnInitDialog() override;
    void OnAnswer(UINT button) { EndDialog(button); }

    Question m_question;
};
