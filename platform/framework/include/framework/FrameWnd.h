#pragma once

#include "framework/CreateContext.h"
#include "framework/Wnd.h"

#include <functional>
#include <vector>

class CControlBar;
class CView;

/// A frame style: the title shows the title of the active document.
constexpr DWORD FWS_ADDTOTITLE = 0x8000;

/// What explains a command to the user.
struct CommandTexts {
    CString prompt; ///< for the status line
    CString tip;    ///< for a toolbar button
};

/// A window with bars along its top and bottom edges, and between them the child window AFX_IDW_PANE_FIRST. It owns
/// itself and goes with its window. Commands go to the active view, its document, the frame and the application.
class FRAMEWORK_API CFrameWnd : public CWnd {
public:
    static constexpr DWORD kDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE;
    /// For `ActivateFrame`: show the frame if it is hidden and restore it if it is minimised.
    static constexpr int kShowAsNeeded = -1;

    ~CFrameWnd() override;

    /// Creates the frame, hidden, with the title, icon, menu and accelerators of a resource number (it need not have
    /// them all) and with the context's view. If that fails the object is gone.
    virtual bool LoadFrame(UINT resourceId, DWORD style = kDefaultStyle, HWND parent = nullptr,
                           const CCreateContext* context = nullptr);
    /// Creates a bare frame as a visible child of any window.
    bool CreateEmbedded(HWND parent, const CRect& rect, UINT id);
    /// Sends the views WM_INITIALUPDATE, activates one of them and shows the frame.
    void InitialUpdateFrame(int showCommand = kShowAsNeeded);
    virtual void ActivateFrame(int showCommand = kShowAsNeeded);
    /// Takes another accelerator table in the place of the present one.
    void LoadAccelTable(UINT resourceId);
    HACCEL GetAccelerators() const { return m_accelerators; }
    UINT GetResourceId() const { return m_resourceId; }

    /// The frame in which the user works: this one, or the active child of an MDI frame.
    virtual CFrameWnd* GetActiveFrame() { return this; }
    virtual CView* GetActiveView() const;
    CDocument* GetActiveDocument() const;
    /// With `notify` the old view and the new one get `OnActivateView`.
    void SetActiveView(CView* view, bool notify = true);
    virtual void OnUpdateFrameTitle();

    /// Places the visible bars, the first created outermost, and gives the rest to the pane.
    virtual void RecalcLayout();
    CControlBar* GetControlBar(UINT id) const;
    /// In the order of their creation.
    std::vector<CControlBar*> GetControlBars() const;
    void ShowControlBar(CControlBar& bar, bool show);
    /// Writes into the first pane of the status bar AFX_IDW_STATUS_BAR.
    void SetMessageText(const CString& text);
    /// By default the two lines of the string that has the command's number.
    virtual CommandTexts GetCommandTexts(UINT id) const;

    /// While the frame is in a mode of its own, such as print preview, this is asked before it closes.
    void SetCloseProcedure(std::function<bool()> procedure) { m_closeProcedure = std::move(procedure); }
    /// False when there is a close procedure and it refuses.
    bool RunCloseProcedure() const;

    /// From now on a command that reaches this window or one inside it through the message queue while the window is
    /// disabled, as a modal dialog or a message box leaves it, is not carried out, just as its menus and accelerators
    /// are not: whoever posted it could not know what the dialog would do to the panes meanwhile. Every loop of the
    /// thread is covered, the system's own and a long operation's pump among them. Sent commands are not affected.
    void RefuseQueuedCommandsWhileDisabled();

    bool OnCmdMsg(CommandMessage& message) override;
    bool PreTranslateMessage(MSG& message) override;

protected:
    /// A command that `RefuseQueuedCommandsWhileDisabled` kept from `target`. By default it is forgotten; a frame may
    /// note one that must not be lost and post it again once it is enabled.
    virtual void OnRefusedCommand(HWND target, UINT id);

    const MessageMap& GetMessageMap() const override;
    void PostNcDestroy() override { DeleteThis(); }

    /// Creates what lies between the bars: by default the context's view.
    virtual bool OnCreateClient(const CCreateContext* context);

    /// Calls `OnCreateClient`; answers -1 when that fails.
    int OnCreate(CREATESTRUCT& creation);
    void OnSize(UINT type, CSize client);
    void OnSetFocus();
    /// Asks about unsaved changes and closes the frame's document, or as the main window all documents.
    void OnClose();
    bool OnQueryEndSession();
    void OnEndSession(bool ending);
    void OnInitMenuPopup(HMENU popup, UINT position, bool isSystemMenu);
    void OnMenuSelect(UINT item, UINT flags, HMENU menu);

    /// Closes the frame without asking, and its document too unless another frame shows that.
    void CloseWithDocument();
    /// The frame's own stop on the command route: its map, then the commands that show and hide its standard bars.
    bool OfferToFrame(CommandMessage& message);
    /// Turns a key pressed in this frame into a command for it.
    bool TranslateKey(MSG& message, HACCEL accelerators) const;
    void NotifyActiveView(bool activate);
    void ShowFrame(int showCommand);
    static bool BringsToFront(int showCommand);

private:
    friend CControlBar;

    bool CreateFrameWindow(CREATESTRUCT creation, HICON icon, const CCreateContext* context);
    CView* FindFirstView() const;
    bool OnBarCommand(CommandMessage& message);
    bool IsMainWindow() const;
    void CloseApplication();
    static LRESULT CALLBACK FilterRetrievedMessage(int code, WPARAM removal, LPARAM lParam);

    UINT m_resourceId = 0;
    CString m_title;
    HACCEL m_accelerators = nullptr;
    const CCreateContext* m_context = nullptr; ///< during creation
    // Handles rather than pointers: they cannot dangle when a view or a bar goes first.
    HWND m_activeView = nullptr;
    std::vector<HWND> m_bars;
    std::function<bool()> m_closeProcedure;
    bool m_refusesQueuedCommands = false;
};
