#pragma once

#include "frame/Api.h"
#include "framework/Controls.h"

class CYKMainWnd;

/// The command line: a prompt, which cannot be changed, and what the user types after it. It passes the keys that move
/// about a panel on to the active pane.
class YK_FRAME_API CYKCmdLine : public CEdit {
public:
    /// Makes a directory the prompt, and keeps what was typed.
    void SetDosPath(const char* path);
    /// The prompt, with its ">".
    const CString& GetDosPath() const { return m_prompt; }

    /// Puts a text and a blank after the prompt, or with `append` after what is there.
    void SetCommand(const char* text, bool append);
    /// Leaves a command for `GetCommand` without showing it.
    void HoldCommand(const char* text) { m_command = text; }
    /// What was last run, set or held.
    const CString& GetCommand() const { return m_command; }

    /// Has the main window run what was typed, and clears it; false when nothing was.
    bool DoDosCommand();
    void MoveCaretToEnd();

    /// Keeps the keys of typing from the accelerator tables.
    bool PreTranslateMessage(MSG& message) override;

protected:
    const MessageMap& GetMessageMap() const override;
    /// Moves the selection out of the prompt.
    void CheckSel();

private:
    CYKMainWnd& MainWnd() const;
    CString GetTypedText() const;
    void SetTypedText(const CString& text);
    bool NeedsKey(UINT key) const;

    void OnKeyDown(UINT key);
    void OnSysKeyDown(UINT key);
    void OnKeyUp(UINT key);
    void OnChar(UINT character);
    void OnSysChar();
    void OnSize();
    LRESULT DefaultOutsidePrompt();
    void PassKeyToPane() const;
    void CompleteName(UINT key) const;

    CString m_prompt;
    CString m_command;
};
