#pragma once

#include "frame/BatchFiles.h"
#include "frame/CommandHistory.h"
#include "frame/DosBar.h"
#include "frame/PaneGrid.h"
#include "frame/RunningCommands.h"
#include "frame/SplitterLayout.h"
#include "frame/YKFrameWnd.h"
#include "frame/YKStatusBar.h"
#include "framework/MDIFrameWnd.h"

#include <memory>
#include <vector>

class CYKButtonBar;
class CYKClientWnd;
class CYKDriveCombo;
class CYKTabBar;
class CYKToolBar;
class CYKView;
struct ScreenSettings;

enum class BarChange { Hide, Show, Toggle };

/// The file manager's main window: the pane grid, the bars round it, and the commands that no pane takes.
class YK_FRAME_API CYKMainWnd : public CMDIFrameWnd, private CPaneSite {
public:
    /// For `SetButtonBar`: the layer of the keys that are held now.
    static constexpr int kHeldKeys = -1;

    CYKMainWnd();
    ~CYKMainWnd() override;

    // Panes; see CPaneGrid.
    const CPaneGrid& GetGrid() const { return m_grid; }
    const CYKPaneInfo* GetPaneInfo(int column, int row) const { return &m_grid.At(column, row); }
    bool OpenPane(int column, int row, PaneKind kind, PaneStyle style);
    bool ShowPane(bool show, int column, int row);
    bool CloseFrame(CYKFrameWnd& frame);
    /// Activates the top pane of the column that was active when the program ended.
    void InitialActivate();
    CYKFrameWnd* GetActivePane() const;
    /// The active view, if it has the panel interface.
    CYKView* GetActivePanelView() const;
    /// Sends the active pane to a directory.
    void GoToDirectory(const CString& path);

    /// The override: while it is set, every pane's frame answers it as the active object.
    CUnknownObject* GetObjectA() const { return m_object; }
    void SetObject(CUnknownObject* object) { m_object = object; }

    // Layout
    void RecalcLayout() override;
    /// While the layout is locked, `RecalcLayout` does nothing.
    void LockRecalcLayout() { m_layoutLocked = true; }
    void UnlockRecalcLayout() { m_layoutLocked = false; }
    void SetDefaultSplitters();
    const CSplitterLayout& GetSplitters() const { return m_splitters; }
    CYKClientWnd* GetClientWnd() const { return m_clientWnd.get(); }
    void OnUpdateFrameTitle() override;

    // Bars
    CYKStatusBar* GetStatusBar() { return &m_statusBar; }
    CYKCmdLine* GetCmdLine() { return m_dosBar.GetCmdLine(); }
    /// Shows the current directory in the prompt and in the drive combo box.
    void SetDosPath(const char* path);
    /// Labels the function keys for VK_CONTROL, VK_SHIFT, VK_MENU, or 0 for none of them.
    void SetButtonBar(int layer = kHeldKeys);
    /// Marks the pane's kind in the tab strip of its column.
    void SetTabBarFocus(const CYKFrameWnd& frame);
    bool IsTabBarVisible() const;
    void ShowMainControlBar(UINT barId, BarChange change);
    bool GetMainControlBar(UINT barId) const;
    /// Changes a bar of the active pane, and gives that of the other column's top pane the same state.
    void ShowFrameControlBar(UINT barId, BarChange change);
    bool GetFrameControlBar(UINT barId) const;
    /// Takes over new settings, and shows or hides each bar whose setting they change. The caller repaints the window.
    void ChangeScreenSettings(const ScreenSettings& screen);

    // Commands and programs
    void DoDosCommand(const char* text);
    void DoBatchFile(const char* text);
    /// Opens the active object in the editor pane, or in the outside editor that the settings name.
    void DoEdit();

protected:
    const MessageMap& GetMessageMap() const override;
    bool PreCreateWindow(CREATESTRUCT& creation) override;
    bool CreateClient() override;

    /// The kind of the active pane; 0 when there is none.
    PaneKind GetViewType() const;
    /// Puts a pane into a row of the frame's column, or of the column whose tab strip asks for it.
    bool OnSetPanel(PaneKind kind, int row, CYKFrameWnd* frame, PaneStyle style = PaneStyle::FillsColumn);

private:
    friend CYKClientWnd;
    friend CYKFrameWnd;

    /// Which neighbour of the active pane is shown or hidden.
    enum class Neighbour { OtherRow, OtherColumn };

    // MainWnd.cpp
    int OnCreate(CREATESTRUCT& creation);
    void OnSize(UINT type, CSize client);
    void OnMove();
    void StorePlacement() const;
    void OnTimer();
    /// Reads the panes again once a command that the command line started has ended.
    void RereadAfterEndedCommands();
    void OnClose();
    void OnEndSession(bool ending);
    void StoreActiveColumn() const;
    void OnDestroy();
    void OnRefusedCommand(HWND target, UINT id) override;
    void OnEnable(bool enabled);

    // MainWndBars.cpp
    bool CreateBars();
    bool CreateToolBar();
    void OnToggleBar(UINT command);
    void OnUpdateToggleBar(CCmdUI& ui);
    bool IsBarShown(UINT command) const;
    void OnDriveComboDropDown();
    void OnDriveComboSelChange();

    // MainWndLayout.cpp
    bool OnCreateChild(CYKFrameWnd& frame) { return m_grid.Bind(frame); }
    bool CreatePaneOfKind(PaneKind kind) override;
    bool CanClosePane(CYKFrameWnd& frame) override;
    bool CanHidePane(CYKFrameWnd& frame) override;
    void RefreshPane(CYKFrameWnd& frame) override;
    void ActivatePane(CYKFrameWnd& frame) override;
    void DiscardPane(CYKFrameWnd& frame) override;
    void LayOutPanes() override { RecalcLayout(); }
    void ActivateIfVisible(HWND pane);
    bool ArrangeWindows();
    void PlacePanes();
    void HidePanes();
    void OnGetMinMaxInfo(MINMAXINFO& info);
    void OnStopTracking(const SplitterHit& hit, CPoint point);
    void ShowColumnsOfPanes();

    // MainWndPanes.cpp
    const CYKPaneInfo* GetActiveCell() const;
    CUnknownObject* GetActiveObject() const;
    bool SetPanel(PaneKind kind, int column, int row, PaneStyle style);
    bool SetColumnPanel(PaneKind kind, int column, int row = kTopRow);
    void OnPaneKind(UINT kind);
    void OnColumnKind(UINT command);
    void OnUpdateColumnKind(CCmdUI& ui);
    void OnColumnCommand(UINT command);
    void OnColumnDrive(UINT command);
    void ToggleOtherPane(PaneKind kind, PaneKind& replacedKind);
    void OnToggleInfo();
    void OnToggleDirInfo();
    void OnWindowShowPanes(Neighbour neighbour);
    void OnTwoPanels();
    void OnUpdateTwoPanels(CCmdUI& ui);
    void OnSplitPanel();
    void OnUpdateSplitPanel(CCmdUI& ui);
    void OnToggleColumn(UINT command);
    void OnSwapPanels();
    void OnOtherPane();
    void OnStepTab(UINT command);
    void OnFocusCmdLine();
    void OnToggleMaximized();

    // MainWndViewing.cpp
    void OnView(UINT command);
    void OnUpdateViewOrEdit(CCmdUI& ui);
    void OnViewByName();
    void OnEditByName();
    void OnColumnQuickView(UINT command);
    void OnUpdateColumnQuickView(CCmdUI& ui);
    void OnToggleQuickView();
    void OfferObjectOf(const CYKPaneInfo& source, const CYKPaneInfo& taker);

    // MainWndDos.cpp
    void OnStepThroughHistory(UINT command);
    void OnHistory();
    void OnHistoryKey();

    // MainWndLink.cpp
    void ToggleTimer();
    void PollLink();
    void OnUpdateLink(CCmdUI& ui);
    void OnUpdateColumnRemote(CCmdUI& ui);

    // MainWndPrograms.cpp
    void OnEditors();
    void OnOpenCompanion(UINT command);
    void OnUpdateOptionalCompanion(CCmdUI& ui);
    void OnDosPrompt();
    void OnMapNetworkDrive();
    void OnDisconnectNetworkDrive();

    CPaneGrid m_grid;
    CSplitterLayout m_splitters{m_grid};
    bool m_layoutLocked = false;
    CSize m_minimumSize;
    // Handles, since a pane may go before its turn comes.
    HWND m_activateAfterLayout = nullptr;
    std::vector<HWND> m_closeQueue;
    // The windows that were to reread while a dialog was open.
    std::vector<HWND> m_heldRereads;

    CUnknownObject* m_object = nullptr;
    // What each of the three toggles puts back.
    PaneKind m_kindBeforeQuickView = ID_PANEL_FILEPANEL;
    PaneKind m_kindBeforeInfo = ID_PANEL_FILEPANEL;
    PaneKind m_kindBeforeDirInfo = ID_PANEL_FILEPANEL;

    std::unique_ptr<CYKClientWnd> m_clientWnd;
    CYKMainStatusBar m_statusBar;
    std::unique_ptr<CYKButtonBar> m_buttonBar;
    CYKDosBar m_dosBar;
    std::unique_ptr<CYKTabBar> m_tabBar;
    std::unique_ptr<CYKToolBar> m_toolBar;
    std::unique_ptr<CYKDriveCombo> m_driveCombo;

    bool m_linkMode = false;
    bool m_linkState = false; // Whether the link was up at the last poll.

    CCommandHistory m_history;
    CBatchFiles m_batchFiles;
    CRunningCommands m_runningCommands;
};

/// The application's main window; null before it is there and after it has gone.
YK_FRAME_API CYKMainWnd* GetYKMainWnd();
