#pragma once

#include "listing/PrefixSearchDlg.h"

/// The field of a tree's quick search. Enter only closes it: the selection has followed the text already.
class YK_PANEL_API CTreeSearchEdit : public CPrefixSearchEdit {
public:
    CTreeSearchEdit(CDialog& popup, const CWnd& list, const PrefixSeeker& seek) : CPrefixSearchEdit(popup, list, seek)
    {
    }

protected:
    void OnEnter() override;
};

/// The quick search of a directory tree.
class YK_PANEL_API CTreeSearchDlg : public CPrefixSearchDlg {
public:
    CTreeSearchDlg(const CWnd& list, PrefixSeeker seek) : CPrefixSearchDlg(list, std::move(seek)) {}

protected:
    CPrefixSearchEdit& GetEdit() override;

private:
    CTreeSearchEdit m_edit{*this, m_list, m_seek};
};
