/*
 * Finds windows and works them through messages, so that a test can drive controls in its own
 * process or another. Lookups enumerate windows and filter them, and a failed search for a control
 * throws with a description. Actions on controls first check that the control is usable, then send
 * or post a message and add the notifications that the control would leave out. Posted actions
 * pump this thread's messages afterwards, so they take effect at once on its own windows.
 */
#include "support/Window.h"

#include "support/Wait.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

BOOL CALLBACK Collect(HWND window, LPARAM windows)
{
    reinterpret_cast<std::vector<Window>*>(windows)->emplace_back(window);
    return TRUE;
}

std::vector<Window> AllBelow(HWND parent)
{
    std::vector<Window> windows;
    // Given a null parent, EnumChildWindows would list the top-level windows instead.
    if (parent)
        EnumChildWindows(parent, Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

Window FindBelow(const Window& parent, const std::string& what, const std::function<bool(Window)>& matches)
{
    std::vector<Window> windows = AllBelow(parent);
    // Visible windows move to the front and otherwise keep their order, so a hidden match is found
    // only when no visible one exists.
    std::ranges::stable_partition(windows, &Window::IsVisible);
    const auto found = std::ranges::find_if(windows, matches);
    if (found == windows.end())
        throw std::runtime_error("No control " + what + " in \"" + parent.Text() + '"');
    return *found;
}

} // namespace

bool Window::HasFocus() const
{
    const Window focus = FocusedWindow();
    // A child counts too: in a combo box the focus is on the edit control inside it.
    return focus == m_handle || IsChild(m_handle, focus);
}

std::string Window::ClassName() const
{
    char name[MAX_PATH] = "";
    GetClassName(m_handle, name, sizeof name);
    return name;
}

bool Window::Is(std::string_view className) const
{
    // Window class names ignore case.
    return lstrcmpi(ClassName().c_str(), std::string(className).c_str()) == 0;
}

std::string Window::Text() const
{
    // The extra character is for the closing zero, which the answer to WM_GETTEXT leaves out. "OK"
    // needs 3 characters and is cut back to 2. Sending the message also reads controls of other
    // processes, which GetWindowText does not.
    std::string text(Send(WM_GETTEXTLENGTH) + 1, '\0');
    text.resize(Send(WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    return text;
}

RECT Window::Rect() const
{
    RECT rect{};
    GetWindowRect(m_handle, &rect);
    return rect;
}

Window Window::Item(int id) const
{
    // The dialog's own control comes first: deep in a file dialog, another window has the id of OK.
    if (const Window child = GetDlgItem(m_handle, id); child.IsVisible())
        return child;
    return FindBelow(*this, std::to_string(id), [&](Window window) { return window.Id() == id; });
}

Window Window::Item(std::string_view text) const
{
    return FindBelow(*this, '"' + std::string(text) + '"', [&](Window window) {
        std::string label = window.Text();
        // Takes out every '&', so "&Copy" is found as "Copy", and "A && B" as "A  B" with two
        // spaces.
        std::erase(label, '&');
        return label == text;
    });
}

std::vector<Window> Window::Descendants(std::string_view className) const
{
    std::vector<Window> windows = AllBelow(m_handle);
    // A window counts as visible only if its parents are too, so the controls on a hidden page are
    // left out.
    std::erase_if(windows,
                  [&](Window window) { return !window.IsVisible() || !(className.empty() || window.Is(className)); });
    return windows;
}

void Window::SetText(const std::string& text) const
{
    RequireUsable();
    Send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    // These two keep quiet about a text that a program sets.
    if (Is(WC_COMBOBOX))
        NotifyParent(CBN_EDITCHANGE);
    else if (Is(WC_EDIT) && (GetWindowLong(m_handle, GWL_STYLE) & ES_MULTILINE))
        NotifyParent(EN_CHANGE);
}

bool Window::IsChecked() const
{
    // The third, undetermined state counts as not checked.
    return Send(BM_GETCHECK) == BST_CHECKED;
}

void Window::SetChecked(bool checked) const
{
    RequireUsable();
    const auto isAsWanted = [&] { return Send(BM_GETCHECK) == (checked ? BST_CHECKED : BST_UNCHECKED); };
    // A box with three states may need two clicks.
    for (int clicks = 0; !isAsWanted(); ++clicks) {
        // Going from checked to unchecked in a three-state box passes through the undetermined
        // state, which makes two clicks. If the state is still wrong after that, clicking cannot
        // reach it, as when a radio button should be cleared.
        if (clicks == 2)
            throw std::runtime_error("Clicking does not change \"" + Text() + '"');
        Send(BM_CLICK);
    }
}

void Window::Click() const
{
    RequireUsable();
    // Posted, because a sent click would not return until a modal dialog that it opens has closed.
    Post(BM_CLICK, 0);
}

void Window::Command(UINT id) const
{
    Post(WM_COMMAND, id);
}

void Window::Close() const
{
    Post(WM_CLOSE, 0);
}

LRESULT Window::Send(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return SendMessage(m_handle, message, wParam, lParam);
}

void Window::Post(UINT message, WPARAM wParam) const
{
    // PostMessage accepts a null window and posts to the thread itself, so its result alone would
    // not reveal a missing window.
    if (!Exists() || !PostMessage(m_handle, message, wParam, 0))
        throw std::runtime_error("The window is gone");
    PumpMessages();
}

void Window::NotifyParent(WORD code) const
{
    // Packed as a control does it: id 5 with EN_CHANGE, 0x0300, gives 0x03000005. Being sent, it
    // has been handled by the parent on return.
    SendMessage(GetParent(m_handle), WM_COMMAND, MAKEWPARAM(Id(), code), reinterpret_cast<LPARAM>(m_handle));
}

void Window::RequireUsable() const
{
    // Looks at the control's own style and not at IsVisible, so a control passes even while its
    // parent is hidden.
    if (!IsEnabled() || !(GetWindowLong(m_handle, GWL_STYLE) & WS_VISIBLE))
        throw std::runtime_error("Control " + std::to_string(Id()) + " \"" + Text() + "\" is disabled or hidden");
}

std::vector<Window> TopLevelWindows()
{
    std::vector<Window> windows;
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::vector<Window> OpenWindows()
{
    std::vector<Window> windows = TopLevelWindows();
    std::erase_if(windows, [](Window window) { return !window.IsVisible(); });
    return windows;
}

std::string DescribeOpenWindows()
{
    std::string description = "Open windows:";
    for (const Window window : OpenWindows()) {
        // This call sends no message, so it works on a window whose thread hangs.
        wchar_t title[MAX_PATH];
        const int length = InternalGetWindowText(window, title, MAX_PATH);
        description += " \"" + std::string(title, title + length) + '"';
    }
    return description;
}

Window FindOpenWindow(std::string_view title)
{
    for (const Window window : OpenWindows()) {
        // Any part of the title will do and the topmost match wins; an empty title matches the
        // first visible window.
        if (window.Text().find(title) != std::string::npos)
            return window;
    }
    return {};
}

Window WaitForWindow(std::string_view title)
{
    Window window;
    // The condition keeps the window it finds, so the one returned is the one that ended the wait.
    if (!WaitFor([&] { return (window = FindOpenWindow(title)).Exists(); }))
        throw std::runtime_error("No window \"" + std::string(title) + "\" came. " + DescribeOpenWindows());
    return window;
}

Window FocusedWindow()
{
    const auto look = [] {
        GUITHREADINFO info{.cbSize = sizeof info};
        // Thread 0 stands for the foreground thread, whichever program it belongs to.
        GetGUIThreadInfo(0, &info);
        return info.hwndFocus;
    };
    // While a program handles one key, the focus may pass through several windows. It answers only afterwards.
    constexpr UINT kAnswerMilliseconds = 2000;
    // Returns once the focus is the same before and after its window has answered. If it moves
    // from A to B, A is asked, then B, and B is returned when it still has the focus. The time
    // limit keeps a hung window from blocking this for good.
    for (HWND focus = look();;) {
        SendMessageTimeout(focus, WM_NULL, 0, 0, SMTO_NORMAL, kAnswerMilliseconds, nullptr);
        if (const HWND before = std::exchange(focus, look()); focus == before)
            return focus;
    }
}
