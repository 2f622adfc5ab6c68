#pragma once

#include "views/SchedListCtrl.h"

/// The list of the Overview: one row for each task.
class CTaskListCtrl : public CSchedListCtrl {
public:
    bool CreateIn(HWND view, CSchedDoc& doc) override;
    void Refill(RefillCause cause) override;
    SchedSelection GetSelection() const override { return {kNever, GetTask(GetFirstSelected())}; }
    void ResizeColumns() override;

protected:
    const MessageMap& GetMessageMap() const override;
    CString GetCellText(int row, int column) const override;
    void RenameSelectedRow() override;

private:
    TaskPtr GetTask(int row) const;
    void OnGetDisplayInfo(NMLVDISPINFO& info);

    std::vector<TaskPtr> m_tasks;
    TaskPtr m_taskToSelect;
};
