#pragma once

#include "framework/CommonControls.h"
#include "search/FoundFileTable.h"

#include <vector>

/// A report list of found files. It shows records that it does not own, so it must be emptied before they go.
class YK_PANEL_API CFoundFileList : public CListCtrl {
public:
    enum Column { kName, kFolder, kSize, kDate, kAttributes };
    using Batch = std::vector<const CFoundFileRecord*>;

    void AttachSystemImageList() const;
    void InitColumns() const;
    /// Makes every file start selected, where otherwise only the first does.
    void SelectNewItems() { m_newItemState = LVIS_SELECTED; }

    /// Appends items and repaints once, which costs as much as hundreds of items. Any thread may call this.
    void AddFoundFiles(const Batch& records) const;
    /// Null for an index that has no item.
    const CFoundFileRecord* GetRecord(int index) const;
    /// Has the shell do with an item's file what a double click on it does anywhere.
    void OpenItem(int index) const;

protected:
    const MessageMap& GetMessageMap() const override;

private:
    /// What the date column needs, in the list's font.
    int GetDateWidth() const;
    void OnAddBatch(WPARAM, LPARAM batch) const;
    void AddFoundFile(const CFoundFileRecord& record) const;
    void OnGetDisplayInfo(NMLVDISPINFO& request);
    void OnDoubleClick(UINT keys, CPoint point);

    UINT m_newItemState = 0;
};
