#pragma once

#include "EndSessionDlg.h"
#include "SchedSplitter.h"
#include "framework/FrameWnd.h"
#include "framework/StatusBar.h"
#include "framework/ToolBar.h"
#include "model/SchedTime.h"

class CSchedDoc;

/// The class of the main window, by which a second copy of the program finds the first.
const char* GetSchedWindowClassName();

/// What the list of the Day/Week layout shows.
enum class ViewMode { Week, Day };

/// The main window. Closing it only hides it: it lives until Shut Down or the end of the session.
class CSchedFrame : public CFrameWnd {
public:
    bool LoadFrame(UINT resourceId, DWORD style, HWND parent, const CCreateContext* context) override;
    bool OnCmdMsg(CommandMessage& message) override;

    /// The program's name, followed by the text if there is one.
    void SetTitleText(const CString& text = {});
    /// The program's name, followed by the date unless that is kNever.
    void SetTitleDate(SchedTime date);

    bool IsDayWeekLayout() const { return m_splitter.IsWindow(); }
    ViewMode GetViewMode() const { return m_viewMode; }

protected:
    const MessageMap& GetMessageMap() const override;
    bool PreCreateWindow(CREATESTRUCT& creation) override;

private:
    enum class Layout { Overview, DayWeek };

    int OnCreate(CREATESTRUCT& creation);
    /// If that layout is shown already, its views start afresh.
    void SwitchView(Layout layout);
    CView* CreateLayout(Layout layout);
    void OnView(UINT command);
    void OnUpdateView(CCmdUI& ui);
    void OnClose();
    void OnShutDown();
    bool OnQueryEndSession();
    void OnEndSession(bool ending);
    void OnTrayMessage(WPARAM iconId, LPARAM mouseMessage);

    CSchedDoc* m_document = nullptr;
    ViewMode m_viewMode = ViewMode::Day;
    bool m_reallyClose = false;
    CEndSessionDlg m_endSessionNotice;
    CSchedSplitter m_splitter;
    CStatusBar m_statusBar;
    CToolBar m_toolBar;
};

/// Shows a main window of the scheduler, this copy's or another's, in front of all others.
void RaiseSchedWindow(HWND window);
