#include "views/SchedViews.h"

#include "framework/Exception.h"
#include "framework/MessageMap.h"
#include "res/SchedIds.h"

namespace {

constexpr UINT_PTR kClockTimer = 1;
constexpr UINT kClockMilliseconds = 2000;

} // namespace

const MessageMap& CSchedListView::GetMessageMap() const
{
    static const MessageMap map =
        MessageMapFor<CSchedListView>(CView::GetMessageMap())
            .On<WM_SIZE>([](CSchedListView& view) { view.GetList().MoveWindow(view.GetClientRect()); })
            .On<WM_SETFOCUS>([](CSchedListView& view) { view.GetList().SetFocus(); })
            .On<WM_KILLFOCUS>(&CSchedListView::OnKillFocus)
            .On<WM_TIMER>(&CSchedListView::OnClock)
            .On<WM_DROPFILES>(&CSchedListView::OnDropFiles)
            .Command(ID_FILE_NEW, &CSchedListView::OnNew)
            .Command(ID_TASK_PROPERTIES, &CSchedListView::OnProperties)
            .Update(ID_TASK_PROPERTIES, &CSchedListView::OnUpdateProperties)
            .Command(ID_TASK_DELETE, &CSchedListView::OnDelete)
            .Update(ID_TASK_DELETE, &CSchedListView::OnUpdateTaskCommand)
            .Command(ID_TASK_RUN, &CSchedListView::OnRun)
            .Update(ID_TASK_RUN, &CSchedListView::OnUpdateTaskCommand)
            .Command(ID_RESIZE_COLUMNS, [](CSchedListView& view) { view.GetList().ResizeColumns(); });
    return map;
}

bool CSchedListView::PreCreateWindow(CREATESTRUCT& creation)
{
    creation.style |= WS_CLIPCHILDREN;
    creation.dwExStyle |= WS_EX_ACCEPTFILES | WS_EX_CONTROLPARENT;
    return CView::PreCreateWindow(creation);
}

void CSchedListView::OnInitialUpdate()
{
    CSchedListCtrl& list = GetList();
    if (!list.IsWindow() && !list.CreateIn(m_hWnd, GetDoc()))
        throw CResourceException();
    list.Refill(RefillCause::Navigation);
    if (HasFocus())
        list.SetFocus();
    SetTimer(kClockTimer, kClockMilliseconds);
}

/// Durations grow and rows fall into the past without any news from the engine.
void CSchedListView::OnClock()
{
    const SchedTime minute = StartOfMinute(GetCurrentSchedTime());
    if (IsWindowVisible() && std::exchange(m_shownMinute, minute) != minute)
        GetDoc().UpdateAllViews();
}

void CSchedListView::OnUpdate(CView* sender, LPARAM)
{
    // Only the calendar sends updates in its own name.
    if (GetList().IsWindow())
        GetList().Refill(sender ? RefillCause::Navigation : RefillCause::Change);
}

SchedSelection CSchedListView::TakeTarget()
{
    if (GetList().IsChild(GetFocus()))
        GetList().SetFocus();
    return GetList().GetSelection();
}

void CSchedListView::OnKillFocus()
{
    if (GetList().IsWindow())
        GetDoc().SetSelection(GetList().GetSelection());
}

void CSchedListView::OnDropFiles(HDROP drop)
{
    CPoint point;
    DragQueryPoint(drop, &point);
    // The sheet must not open behind the program that the files come from.
    SetForegroundWindow(GetTopLevel());
    GetDoc().AddDroppedFiles(drop, GetList().GetTimeAt(point), GetDoc().GetSheetEditor());
}

void CSchedListView::OnNew()
{
    GetDoc().NewTask(TakeTarget().time);
}

void CSchedListView::OnProperties()
{
    const SchedSelection target = TakeTarget();
    if (target.task)
        GetDoc().EditTask(target.task, GetDoc().GetSheetEditor());
    else
        GetDoc().NewTask(target.time);
}

void CSchedListView::OnDelete()
{
    GetDoc().DeleteTask(TakeTarget().task, true);
}

void CSchedListView::OnRun()
{
    GetDoc().RunTaskNow(TakeTarget().task);
}

void CSchedListView::OnUpdateProperties(CCmdUI& ui)
{
    const SchedSelection selection = GetList().GetSelection();
    ui.Enable(selection.task || selection.time != kNever);
}

void CSchedListView::OnUpdateTaskCommand(CCmdUI& ui)
{
    ui.Enable(GetList().GetSelection().task != nullptr);
}
