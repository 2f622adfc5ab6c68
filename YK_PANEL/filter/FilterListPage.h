#pragma once

#include "common/PictureButton.h"
#include "filter/ButtonListBox.h"
#include "obj/Registry.h"
#include "util/YKDialog.h"

class CFilterDlg;

/// The page of the filter dialog on which a stored entry is chosen and named, and a template given its location.
class CFilterListPage : public CYKDialog {
public:
    explicit CFilterListPage(CFilterDlg& dialog);

    // `index` is that of the filter dialog.
    void Load(const CFilter& filter, int index);
    void Save(CFilter& filter, int index);

protected:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange& exchange) override;
    bool OnInitDialog() override;

private:
    void FillList();
    void ShowCleanupControls(bool show) const;
    void OnEntryChosen();
    void ShowNameOnButton();
    void OnBrowse();

    CFilterDlg& m_dialog;
    CButtonListBox m_list;
    CPictureButton m_browse;
    /// The texts of the list's buttons.
    std::array<CString, CRegistry::kNamedFilterCount> m_names;
    CString m_name;
    CString m_location;
    bool m_andBelow = false;
};
