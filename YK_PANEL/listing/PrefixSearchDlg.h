#pragma once

#include "PanelApi.h"
#include "framework/Controls.h"
#include "framework/Dialog.h"

#include <functional>

/// Moves a list's cursor to the first name with a start, from its own item on or from the next; false if none has it.
using PrefixSeeker = std::function<bool(const CString& start, bool fromNext)>;

/// The field of a quick search. It takes only characters with which some name in the list goes on.
class YK_PANEL_API CPrefixSearchEdit : public CEdit {
public:
    /// Keeps every key from the dialog manager and the accelerator tables.
    bool PreTranslateMessage(MSG& message) override;

protected:
    CPrefixSearchEdit(CDialog& popup, const CWnd& list, const PrefixSeeker& seek)
        : m_popup(popup), m_list(list), m_seek(seek)
    {
    }

    const MessageMap& GetMessageMap() const override;
    /// Enter without Ctrl; with Ctrl it seeks the next name with the start.
    virtual void OnEnter() = 0;
    void CloseAndPassKey();
    void Close();

private:
    void OnChar(UINT character);
    void OnKeyDown(UINT key);
    void OnKillFocus();

    CDialog& m_popup;
    const CWnd& m_list;
    const PrefixSeeker& m_seek;
};

/// The popup below a panel or a tree in which the user types the start of a name, which the list's cursor follows.
class YK_PANEL_API CPrefixSearchDlg : public CDialog {
public:
    /// Shows the popup with the first character in it, if some name starts with that.
    void Start(UINT character);

protected:
    CPrefixSearchDlg(const CWnd& list, PrefixSeeker seek);

    bool OnInitDialog() override;
    virtual CPrefixSearchEdit& GetEdit() = 0;

    const CWnd& m_list;
    PrefixSeeker m_seek;

private:
    void PlaceBelowPanel() const;
};
