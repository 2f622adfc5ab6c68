#pragma once

#include "framework/CmdTarget.h"
#include "framework/Handle.h"
#include "framework/WindowRef.h"

#include <functional>
#include <optional>

/// The name of a window class with these properties and the system's default procedure, registered on first use.
FRAMEWORK_API CString AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                                          HICON icon = nullptr);

/// The answer to WM_CREATE that has the window destroyed again.
constexpr int kCreateFailed = -1;

/// A window whose messages go through a message map. The object subclasses its window, whichever class that is of,
/// from creation (or `SubclassWindow`) to destruction. No exception leaves its window procedure.
class FRAMEWORK_API CWnd : public CCmdTarget, public WindowRef {
public:
    CWnd() = default;
    /// Destroys a window that this object created and lets go of one that it only subclassed. By now the handlers of
    /// derived classes are gone: a class that needs its WM_DESTROY calls `DestroyWindow` in its own destructor.
    ~CWnd() override;

    /// The object of a window, if it has one and that is a `T`.
    template <class T = CWnd>
    static T* FromHandle(HWND window)
    {
        return dynamic_cast<T*>(FindObject(window));
    }

    /// The nearest window around this one whose object is a `T`.
    template <class T>
    T* FindAncestor() const
    {
        for (HWND parent = GetParent(); parent; parent = ::GetParent(parent)) {
            if (T* object = FromHandle<T>(parent))
                return object;
        }
        return nullptr;
    }

    /// Creates a child window. A null class name means a plain window that gets double clicks.
    bool Create(const char* className, const char* text, DWORD style, const CRect& rect, HWND parent, UINT id,
                DWORD exStyle = 0, void* parameter = nullptr);
    /// Creates any window. If that fails, `PostNcDestroy` has been called, so a self-deleting object is gone.
    bool CreateEx(CREATESTRUCT creation);
    bool SubclassWindow(HWND window);
    bool SubclassDlgItem(UINT id, HWND parent) { return SubclassWindow(::GetDlgItem(parent, id)); }
    virtual bool DestroyWindow();

    /// Sends a message to every window inside this one that has an object.
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    /// Sees a queued message for this window or one inside it, innermost first; true swallows the message.
    virtual bool PreTranslateMessage(MSG& message);

protected:
    /// Attaches an object to the next window that this thread creates, before that gets its first message.
    class FRAMEWORK_API CreationScope {
    public:
        explicit CreationScope(CWnd& object);
        ~CreationScope();
        CreationScope(const CreationScope&) = delete;
        CreationScope& operator=(const CreationScope&) = delete;

        bool WasAttached() const { return !m_object; }

    private:
        static CreationScope*& Innermost();
        static LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam);

        CWnd* m_object;
        CreationScope* m_outer;
        UniqueHook m_hook;
    };

    /// Moves the object onto a new window, made from `creation` as `CreateEx` would make it but in the present window's
    /// parent, place, size, id and order among its siblings, and with the focus if that had it. The present window is
    /// then destroyed without the object, which gets no WM_CREATE but `OnSubclassed`. `prepare`, if given, works on the
    /// new window before the object moves onto it. False, with all as it was, when no window can be made or `prepare`
    /// answers false.
    bool ReplaceWindow(CREATESTRUCT creation, const std::function<bool(HWND window)>& prepare = {});
    /// The last chance to change class, style and place; false gives up the creation.
    virtual bool PreCreateWindow(CREATESTRUCT& creation);
    /// Called once `SubclassWindow` or `ReplaceWindow` has attached a window that has sent no WM_CREATE to the object.
    virtual void OnSubclassed() {}
    /// The window is gone. An object that owns itself calls `DeleteThis` here.
    virtual void PostNcDestroy() {}

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    /// What the window does without us: the procedure of its class.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    /// Routes a WM_COMMAND; `control` is null, and `code` 0, for menu items and keys.
    virtual bool OnCommand(UINT id, UINT code, HWND control);

    /// The default processing of the message being handled.
    LRESULT Default();
    /// The message being handled.
    static const MSG& GetCurrentMessage();

private:
    static CWnd* FindObject(HWND window);
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    void Attach(HWND window, bool owned);
    void Detach();
    LRESULT Unhandled(UINT message, WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> OnNotify(NMHDR& header);

    WNDPROC m_classProcedure = nullptr;
    bool m_ownsWindow = false;
};
