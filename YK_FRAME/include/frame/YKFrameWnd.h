#pragma once

#include "frame/PaneInfo.h"
#include "frame/YKStatusBar.h"
#include "framework/MDIChildWnd.h"

#include <memory>
#include <span>

class CUnknownObject;
class CYKMainWnd;
class CYKTitleBar;

/// The frame of every pane: a title bar that shows the frame's window text, the view, and a status bar if the pane
/// has indicators. The main window places it.
class YK_FRAME_API CYKFrameWnd : public CMDIChildWnd {
public:
    CYKFrameWnd();
    ~CYKFrameWnd() override;

    /// Also enters the frame in the cell for which the main window is creating it.
    bool LoadFrame(UINT resourceId, DWORD style = kDefaultStyle, HWND parent = nullptr,
                   const CCreateContext* context = nullptr) override;
    void ActivateFrame(int showCommand = kShowAsNeeded) override;

    CYKMainWnd* GetMainFrame() const;
    /// Null until `LoadFrame` has returned, and again once the pane is on its way out.
    const CYKPaneInfo* GetPaneInfo() const;
    /// Null for a pane without indicators.
    CYKStatusBar* GetStatusBar() const { return m_statusBar.get(); }
    bool IsActive() const;
    /// Asks the close procedure and the document, which may offer to save.
    bool CanClose();

    /// The pane was activated or deactivated; repaints the title bar.
    virtual void OnActiveView();
    /// The object under the cursor of the top pane of this column, unless the main window overrides it.
    virtual CUnknownObject* GetActiveObject();
    /// Tells the view of the bottom pane of this column.
    virtual void ActiveObjectChanged();
    /// Stores the pane's own settings; without `force`, only if the setup is saved automatically.
    virtual void SaveSettings(bool /*force*/) {}
    /// Switched off while the layout moves the pane.
    virtual void SetRedrawItems(bool /*redraw*/) {}

protected:
    const MessageMap& GetMessageMap() const override;

    /// The panes of the status bar; with none there is no status bar.
    virtual std::span<const UINT> GetStatusIndicators() const { return {}; }
    /// Sizes the panes of the new status bar; the first one stretches.
    virtual void SetStatusInfo(CStatusBar& bar);

    int OnCreate(CREATESTRUCT& creation);
    /// Closes without asking: the main window has called `CanClose`.
    void OnClose();
    void OnDestroy();

private:
    bool CreateStatusBar();
    LRESULT OnSetText();
    void OnInitMenuPopup(HMENU popup, UINT position, bool isSystemMenu);
    void OnSettingChange();

    std::unique_ptr<CYKTitleBar> m_titleBar;
    std::unique_ptr<CYKStatusBar> m_statusBar;
};
