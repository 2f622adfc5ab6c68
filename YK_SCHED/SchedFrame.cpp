#include "SchedFrame.h"

#include "SchedDoc.h"
#include "SchedMessageBox.h"
#include "framework/Exception.h"
#include "framework/MessageMap.h"
#include "framework/Resource.h"
#include "model/Autostart.h"
#include "model/WhenText.h"
#include "views/SchedCalendarView.h"
#include "views/SchedViews.h"

namespace {

constexpr int kCreationFailed = -1;

constexpr UINT kButtons[] = {ID_FILE_NEW,       ID_TASK_PROPERTIES, ID_TASK_DELETE,    ID_TASK_RUN,  ID_SEPARATOR,
                             ID_SUSPEND_RESUME, ID_SEPARATOR,       ID_RESIZE_COLUMNS, ID_SEPARATOR, ID_VIEW_OVERVIEW,
                             ID_VIEW_DAY,       ID_VIEW_WEEK,       ID_VIEW_GRID,      ID_SEPARATOR, ID_HELP_CONTENTS};

constexpr UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

} // namespace

const char* GetSchedWindowClassName()
{
    return "YK Scheduler Frame";
}

void RaiseSchedWindow(HWND window)
{
    ShowWindow(window, SW_RESTORE);
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(GetLastActivePopup(window));
}

const MessageMap& CSchedFrame::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CSchedFrame>(CFrameWnd::GetMessageMap())
                                      .On<WM_CREATE>(&CSchedFrame::OnCreate)
                                      .On<WM_CLOSE>(&CSchedFrame::OnClose)
                                      .On<WM_QUERYENDSESSION>(&CSchedFrame::OnQueryEndSession)
                                      .On<WM_ENDSESSION>(&CSchedFrame::OnEndSession)
                                      .On(CSchedTray::kCallbackMessage, &CSchedFrame::OnTrayMessage)
                                      .Command(ID_VIEW_OVERVIEW, &CSchedFrame::OnView)
                                      .Update(ID_VIEW_OVERVIEW, &CSchedFrame::OnUpdateView)
                                      .Command(ID_VIEW_DAY, &CSchedFrame::OnView)
                                      .Update(ID_VIEW_DAY, &CSchedFrame::OnUpdateView)
                                      .Command(ID_VIEW_WEEK, &CSchedFrame::OnView)
                                      .Update(ID_VIEW_WEEK, &CSchedFrame::OnUpdateView)
                                      .Command(ID_SHUT_DOWN, &CSchedFrame::OnShutDown);
    return map;
}

bool CSchedFrame::LoadFrame(UINT resourceId, DWORD style, HWND parent, const CCreateContext* context)
{
    m_document = context ? dynamic_cast<CSchedDoc*>(context->document) : nullptr;
    return m_document && CFrameWnd::LoadFrame(resourceId, style & ~FWS_ADDTOTITLE, parent, context);
}

bool CSchedFrame::PreCreateWindow(CREATESTRUCT& creation)
{
    WNDCLASS windowClass{};
    if (!CFrameWnd::PreCreateWindow(creation) ||
        !GetClassInfo(AfxGetInstanceHandle(), creation.lpszClass, &windowClass))
        return false;
    windowClass.lpszClassName = creation.lpszClass = GetSchedWindowClassName();
    if (!RegisterClass(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw CResourceException();
    return true;
}

int CSchedFrame::OnCreate(CREATESTRUCT& creation)
{
    if (CFrameWnd::OnCreate(creation) == kCreationFailed || !m_toolBar.Create(*this) ||
        !m_toolBar.LoadButtons(IDR_SCHEDULER, kButtons) || !m_statusBar.Create(*this))
        return kCreationFailed;
    m_statusBar.SetIndicators(kIndicators);
    SetTitleText();
    return 0;
}

bool CSchedFrame::OnCmdMsg(CommandMessage& message)
{
    // The engine's commands must reach the document also before a view is active.
    const InUse use(*this);
    return CFrameWnd::OnCmdMsg(message) || (IsWindow() && !GetActiveView() && m_document->OnCmdMsg(message));
}

void CSchedFrame::SetTitleText(const CString& text)
{
    const CString name = LoadText(IDS_CAPTION);
    const CString title = text.IsEmpty() ? name : FormatText("%s - %s", name, text);
    if (title != GetWindowText())
        SetWindowText(title);
}

void CSchedFrame::SetTitleDate(SchedTime date)
{
    SetTitleText(date == kNever ? CString() : FormatDate(date, DATE_LONGDATE));
}

void CSchedFrame::OnView(UINT command)
{
    if (command != ID_VIEW_OVERVIEW)
        m_viewMode = command == ID_VIEW_DAY ? ViewMode::Day : ViewMode::Week;
    SwitchView(command == ID_VIEW_OVERVIEW ? Layout::Overview : Layout::DayWeek);
}

void CSchedFrame::OnUpdateView(CCmdUI& ui)
{
    const UINT ofMode = m_viewMode == ViewMode::Day ? ID_VIEW_DAY : ID_VIEW_WEEK;
    ui.SetCheck(ui.Id() == (IsDayWeekLayout() ? ofMode : ID_VIEW_OVERVIEW));
}

void CSchedFrame::SwitchView(Layout layout)
{
    if (IsDayWeekLayout() != (layout == Layout::DayWeek)) {
        // This makes the views hand their selection to the document, where the new ones find it.
        for (CView* view : m_document->GetViews())
            view->SendMessage(WM_KILLFOCUS);

        // The old views go last, since the document would close with them.
        const HWND oldPane = GetDlgItem(AFX_IDW_PANE_FIRST);
        CView* list = CreateLayout(layout);
        if (!list)
            throw CResourceException();
        SetActiveView(list, false);
        ::DestroyWindow(oldPane);
        RecalcLayout();
    }
    SendMessageToDescendants(WM_INITIALUPDATE);
    RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    NotifyActiveView(true);
}

CView* CSchedFrame::CreateLayout(Layout layout)
{
    if (layout == Layout::Overview)
        return CView::CreateView({RUNTIME_CLASS(CSchedReportView), m_document}, *this);
    if (!m_splitter.Create(*this, *m_document, RUNTIME_CLASS(CSchedView), RUNTIME_CLASS(CSchedCalendarView)))
        m_splitter.DestroyWindow();
    return m_splitter.GetLeftView();
}

void CSchedFrame::OnTrayMessage(WPARAM iconId, LPARAM mouseMessage)
{
    const bool needsDoubleClick = m_document->GetSettings().GetTrayClick() == TrayClick::Double;
    if (mouseMessage != (needsDoubleClick ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN))
        return;
    if (iconId == CSchedTray::kMainIconId)
        RaiseSchedWindow(*this);
    else
        m_document->OnTrayIconClick(static_cast<UINT>(iconId));
}

void CSchedFrame::OnClose()
{
    if (m_reallyClose) {
        CFrameWnd::OnClose();
        return;
    }
    ShowWindow(SW_MINIMIZE);
    ShowWindow(SW_HIDE);
}

void CSchedFrame::OnShutDown()
{
    if (SchedMessageBox(LoadText(IDS_ASK_SHUT_DOWN), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (!SetAutostart(false))
        SchedMessageBox(LoadText(IDS_CANNOT_REMOVE_AUTOSTART), MB_OK | MB_ICONEXCLAMATION);
    m_reallyClose = true;
    PostMessage(WM_CLOSE);
}

bool CSchedFrame::OnQueryEndSession()
{
    if (!m_document->RunEndOfSessionTasks())
        return true;
    m_document->ResumeSession();
    m_endSessionNotice.Show();
    return false;
}

void CSchedFrame::OnEndSession(bool ending)
{
    if (ending)
        m_document->SetSessionEnding();
    else
        m_document->ResumeSession();
    CFrameWnd::OnEndSession(ending);
}
