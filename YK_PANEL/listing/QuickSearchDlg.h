#pragma once

#include "PanelApi.h"
#include "framework/Controls.h"
#include "framework/Dialog.h"

class CPanelListBox;

/// The field of the quick search. It takes only characters with which some name in the list goes on.
class YK_PANEL_API CQuickSearchEdit : public CEdit {
public:
    CQuickSearchEdit(CDialog& popup, CPanelListBox& list) : m_popup(popup), m_list(list) {}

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
    CPanelListBox& m_list;
};

/// The popup below a panel in which the user types the start of a name, which the panel's cursor follows.
class YK_PANEL_API CQuickSearchDlg : public CDialog {
public:
    explicit CQuickSearchDlg(CPanelListBox& list);

    /// Shows the popup with the first character in it, if some name starts with that.
    void Start(UINT character);

protected:
    bool OnInitDialog() override;

private:
    void PlaceBelowPanel() const;

    CPanelListBox& m_list;
    CQuickSearchEdit m_edit;
};
