#pragma once

#include "common/HistoryCombo.h"
#include "common/PictureButton.h"
#include "filter/FilterCombo.h"
#include "search/SearchDlg.h"

class CYKView;

/// Finds files by patterns and a stored filter, or those of them whose names occur more than once.
class YK_PANEL_API CFindFilesDlg : public CSearchDlg {
public:
    /// `owner` is the view that goes to a found file, if it is a file panel.
    explicit CFindFilesDlg(CYKView* owner);
    ~CFindFilesDlg() override;

protected:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnStart() override;

private:
    /// In the order of the radio buttons.
    enum Where { kWholeDrive, kWithSubfolders, kWithoutSubfolders };

    Locations GetLocations() const;
    void OnEditFilter();
    void OnBrowse();
    void OnGoToFile();

    // A handle, since the pane may close while the dialog runs.
    HWND m_owner;
    CHistoryCombo m_patternCombo;
    CFilterCombo m_filterCombo;
    CPictureButton m_browse;

    CString m_patternText = kEveryName;
    CString m_locationText;
    int m_where = kWithSubfolders;
    bool m_textFilesOnly = false;
    bool m_findDuplicates = false;
};
