#pragma once

#include "framework/View.h"
#include "views/DayListCtrl.h"
#include "views/TaskListCtrl.h"

/// A view that is filled by a list, and carries out the task commands on that list's selection.
class CSchedListView : public CView {
protected:
    const MessageMap& GetMessageMap() const override;
    bool PreCreateWindow(CREATESTRUCT& creation) override;
    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, LPARAM hint) override;

    virtual CSchedListCtrl& GetList() = 0;

private:
    CSchedDoc& GetDoc() const { return dynamic_cast<CSchedDoc&>(*GetDocument()); }
    /// Ends a renaming, which must not overlap with a command, and answers what the command is meant for.
    SchedSelection TakeTarget();

    void OnClock();
    void OnKillFocus();
    void OnDropFiles(HDROP drop);
    void OnNew();
    void OnProperties();
    void OnDelete();
    void OnRun();
    void OnUpdateProperties(CCmdUI& ui);
    void OnUpdateTaskCommand(CCmdUI& ui);

    SchedTime m_shownMinute = StartOfMinute(GetCurrentSchedTime());
};

/// The Overview.
class CSchedReportView : public CSchedListView {
protected:
    CSchedListCtrl& GetList() override { return m_list; }

private:
    CTaskListCtrl m_list;
};

/// The Day and Week views.
class CSchedView : public CSchedListView {
protected:
    CSchedListCtrl& GetList() override { return m_list; }

private:
    CDayListCtrl m_list;
};
