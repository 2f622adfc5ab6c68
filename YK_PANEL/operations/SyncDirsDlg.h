#pragma once

#include "operations/OperationDlg.h"
#include "operations/SyncListBox.h"
#include "operations/Synchronizer.h"

/// Lists what differs between the directory of a file panel and another, and copies what the user leaves selected.
class YK_PANEL_API CSyncDirsDlg : public COperationDlg {
public:
    /// The view must show a directory.
    explicit CSyncDirsDlg(CYKView& view);

private:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange& exchange) override;
    bool OnInitDialog() override;
    void ShowMore(bool collapse) override;
    void ShowCurrentObject(const CString& directory) override;
    void OnSize();
    void OnGetMinMaxInfo(MINMAXINFO& info) const;
    void OnCompare();
    void OnCopy();

    COperationArray GetNeighbourMarks(const CYkPathNode& directory) const;
    void ShowEntries(CSynchronizer::Entries entries);
    void EnableStop(bool enable) const;

    NodeRef m_directory;
    SyncOptions m_options;
    /// Of the last comparison.
    std::optional<CSynchronizer> m_synchronizer;
    CSynchronizer::Entries m_entries;
    CSynchronizer::BySide<CSyncListBox> m_lists;
    bool m_collapsed = true;
    /// The size to which the user can shrink the present form; none while the dialog changes its form.
    std::optional<CSize> m_leastSize;
};
