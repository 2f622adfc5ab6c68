/*
 * Keeps the calendar and the document's shown date equal in both directions. The view owns the
 * pane and the pane owns the grid; a pick reaches the view as ID_DATE_PICKED and goes on to the
 * document, while OnUpdate brings the document's date to the grid. Both ways compare whole days
 * first, so an equal date is not set again.
 */
#include "views/SchedCalendarView.h"

#include "SchedDoc.h"
#include "SchedSplitter.h"
#include "framework/Exception.h"
#include "framework/MessageMap.h"
#include "res/ViewIds.h"

CCalendarPane::CCalendarPane() : CDialog(IDD_CALENDAR_PANE) {}

bool CCalendarPane::OnInitDialog()
{
    m_grid.Bind(GetDlgItem(IDC_CALENDAR), GetCurrentSchedTime());
    // False tells Windows not to give the focus to a control of the dialog, so it stays where it
    // is.
    return false;
}

const MessageMap& CSchedCalendarView::GetMessageMap() const
{
    static const MessageMap map =
        MessageMapFor<CSchedCalendarView>(CView::GetMessageMap())
            .On<WM_CREATE>(&CSchedCalendarView::OnCreate)
            .On<WM_SIZE>([](CSchedCalendarView& view) { view.m_pane.MoveWindow(view.GetClientRect()); })
            .On<WM_SETFOCUS>([](CSchedCalendarView& view) { view.m_pane.GetGrid().SetFocus(); })
            .Command(ID_DATE_PICKED, &CSchedCalendarView::OnDatePicked);
    return map;
}

bool CSchedCalendarView::OnCmdMsg(CommandMessage& message)
{
    const CSchedSplitter* splitter = FindAncestor<CSchedSplitter>();
    CView* list = splitter ? splitter->GetLeftView() : nullptr;
    // The list in the left view gets each command first; what it does not handle goes the usual
    // way.
    return (list && list->OnCmdMsg(message)) || CView::OnCmdMsg(message);
}

bool CSchedCalendarView::PreCreateWindow(CREATESTRUCT& creation)
{
    creation.style |= WS_CLIPCHILDREN;
    creation.dwExStyle |= WS_EX_CONTROLPARENT;
    return CView::PreCreateWindow(creation);
}

CSchedDoc& CSchedCalendarView::GetDoc() const
{
    return dynamic_cast<CSchedDoc&>(*GetDocument());
}

void CSchedCalendarView::OnCreate()
{
    if (!m_pane.Create(m_hWnd))
        throw CResourceException();
    m_pane.GetGrid().SetNotifyTarget(m_hWnd);
}

void CSchedCalendarView::OnUpdate(CView*, LPARAM)
{
    const SchedTime shown = StartOfDay(GetDoc().GetShownDate());
    if (m_pane.GetGrid().GetDate() != shown)
        m_pane.GetGrid().SetDate(shown);
}

void CSchedCalendarView::OnDatePicked()
{
    const SchedTime picked = m_pane.GetGrid().GetDate();
    if (picked != StartOfDay(GetDoc().GetShownDate()))
        GetDoc().SetShownDate(picked, this);
}
