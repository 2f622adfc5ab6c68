#pragma once

#include "listing/PrefixSearchDlg.h"

/// The field of a panel's quick search. Enter goes on to the list, which acts on the item found.
class YK_PANEL_API CQuickSearchEdit : public CPrefixSearchEdit {
public:
    CQuickSearchEdit(CDialog& popup, const CWnd& list, const PrefixSeeker& seek) : CPrefixSearchEdit(popup, list, seek)
    {
    }

protected:
    void OnEnter() override;
};

/// The quick search of a panel.
class YK_PANEL_API CQuickSearchDlg : public CPrefixSearchDlg {
public:
    CQuickSearchDlg(const CWnd& list, PrefixSeeker seek) : CPrefixSearchDlg(list, std::move(seek)) {}

protected:
    CPrefixSearchEdit& GetEdit() override;

private:
    CQuickSearchEdit m_edit{*this, m_list, m_seek};
};
