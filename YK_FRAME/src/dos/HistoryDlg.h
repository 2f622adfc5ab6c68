#pragma once

#include "framework/CommonControls.h"
#include "framework/Dialog.h"

#include <vector>

/// Lets the user pick an earlier command, or edit a copy of one.
class CYKHistoryDlg : public CDialog {
public:
    explicit CYKHistoryDlg(std::vector<CString> history);

    /// After OK: the command to run; empty when there is none.
    const CString& GetChosenText() const { return m_chosen; }

    bool PreTranslateMessage(MSG& message) override;

protected:
    const MessageMap& GetMessageMap() const override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void PlaceList();
    CString GetFocusedText() const;
    WindowRef GetLabelEditor() const;

    void OnDoubleClick(const NMITEMACTIVATE& click);
    void OnListKey(const NMLVKEYDOWN& key);
    void OnBeginLabelEdit(const NMLVDISPINFO& edit);
    void OnEndLabelEdit(const NMLVDISPINFO& edit);

    /// The items' whole texts: the list shows each on one line, and hands back only so much of it.
    std::vector<CString> m_lines;
    CString m_chosen;
    CListCtrl m_list;
};
