#pragma once

#include "framework/Controls.h"

#include <functional>

/// An edit box over a cell of a list. Enter commits; Escape and the loss of the focus cancel.
class CInPlaceEdit : public CEdit {
public:
    /// Gets the text, or an empty one when the edit is cancelled. The box is gone by then.
    using Ending = std::function<void(const CString& text)>;

    bool Open(WindowRef list, const CRect& cell, const CString& text, Ending ending);
    void Cancel() { Close({}); }

protected:
    const MessageMap& GetMessageMap() const override;

private:
    void Close(const CString& text);
    void OnKeyDown(UINT key);
    void OnKillFocus();

    Ending m_ending;
};
