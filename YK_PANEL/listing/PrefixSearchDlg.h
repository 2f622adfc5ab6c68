#pragma once

#include "PanelApi.h"
#include "framework/Controls.h"
#include "framework/Dialog.h"

#include <functional>

/// Moves a list's cursor to the first name with a start, from its own item on or from the next; false if none has it.
using PrefixSeeker = std::function<bool(const CString& start, bool fromNext)>;

/// Whether the Enter that ends a quick search also acts on the item found.
enum class QuickSearchEnter { GoesToList, OnlyCloses };

/// The field of the quick search. It takes only characters with which some name in the list goes on.
class YK_PANEL_API CQuickSearchEdit : public CEdit {
public:
    CQuickSearchEdit(CDialog& popup, const CWnd& list, const PrefixSeeker& seek, QuickSearchEnter enter)
        : m_popup(popup), m_list(list), m_seek(seek), m_enter(enter)
    {
    }

    /// Keeps every key from the dialog manager and the accelerator tables.
    bool PreTranslateMessage(MSG& message) override;

protected:
    const MessageMap& GetMessageMap() const override;

private:
    void OnChar(UINT character);
    void OnKeyDown(UINT key);
    void OnKillFocus();
    void CloseAndPassKey();
    void Close();

    CDialog& m_popup;
    const CWnd& m_list;
    const PrefixSeeker& m_seek;
    QuickSearchEnter m_enter;
};

/// The popup below a panel or a tree in which the user types the start of a name, which the list's cursor follows.
class YK_PANEL_API CQuickSearchDlg : public CDialog {
public:
    CQuickSearchDlg(const CWnd& list, PrefixSeeker seek, QuickSearchEnter enter);

    /// Shows the popup with the first character in it, if some name starts with that.
    void Start(UINT character);

protected:
    bool OnInitDialog() override;

private:
    void PlaceBelowPanel() const;

    const CWnd& m_list;
    PrefixSeeker m_seek;
    CQuickSearchEdit m_edit;
};
