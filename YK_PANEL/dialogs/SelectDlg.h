#pragma once

#include "listing/PanelListBox.h"
#include "util/YKDialog.h"

/// Marks or unmarks the names of a list that match a pattern.
class CSelectDlg : public CYKDialog {
public:
    CSelectDlg(CPanelListBox& list, MarkMode mode);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    CPanelListBox& m_list;
    MarkMode m_mode;
};
