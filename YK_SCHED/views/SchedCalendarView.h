#pragma once

#include "framework/Dialog.h"
#include "framework/View.h"
#include "views/CalendarGrid.h"

class CSchedDoc;

/// The child dialog that holds the calendar of the Day/Week layout.
class CCalendarPane : public CDialog {
public:
    CCalendarPane();

    CCalendarGrid& GetGrid() { return m_grid; }

protected:
    bool OnInitDialog() override;

private:
    CCalendarGrid m_grid;
};

/// The right view of the Day/Week layout. It keeps its calendar in step with the document's shown date.
class CSchedCalendarView : public CView {
public:
    /// Commands mean the selection of the list beside it, also while the calendar has the focus.
    bool OnCmdMsg(CommandMessage& message) override;

protected:
    const MessageMap& GetMessageMap() const override;
    bool PreCreateWindow(CREATESTRUCT& creation) override;
    void OnUpdate(CView* sender, LPARAM hint) override;

private:
    CSchedDoc& GetDoc() const;
    void OnCreate();
    void OnDatePicked();

    CCalendarPane m_pane;
};
