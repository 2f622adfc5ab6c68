#pragma once

#include "search/SearchDlg.h"

/// Searches with the checked cleanup templates, and deletes for good those of the files that the user leaves selected.
class YK_PANEL_API CCleanupDlg : public CSearchDlg {
public:
    CCleanupDlg();
    ~CCleanupDlg() override;

protected:
    const MessageMap& GetMessageMap() const override;
    bool OnInitDialog() override;
    void OnStart() override;

private:
    static Controls DescribeControls();

    void ShowTemplateNames() const;
    void ShowChosenFolder();
    void OnEditTemplates();
    void OnDelete();
};
