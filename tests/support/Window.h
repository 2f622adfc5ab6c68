#pragma once

#include "framework/Win32.h"

#include <string>
#include <string_view>
#include <vector>

/// A window as its user sees it, in this process or another. What a user could not do (press a disabled button, pick
/// an item that is not there) throws, and so fails the test.
///
/// On a window of the calling thread an action has had its effect when it returns. Elsewhere `Click` and `Command` are
/// only under way, since they may open a modal dialog: wait for what they should bring about.
class Window {
public:
    Window(HWND handle = nullptr) : m_handle(handle) {}
    operator HWND() const { return m_handle; }

    bool Exists() const { return IsWindow(m_handle); }
    bool IsVisible() const { return IsWindowVisible(m_handle); }
    bool IsEnabled() const { return IsWindowEnabled(m_handle); }
    bool HasFocus() const;
    int Id() const { return GetDlgCtrlID(m_handle); }
    std::string ClassName() const;
    std::string Text() const;
    /// In screen coordinates.
    RECT Rect() const;

    /// The control with this id, at any depth; a visible one if there are several, as on the pages of a sheet.
    Window Item(int id) const;
    /// The control with this text, mnemonic marks apart.
    Window Item(std::string_view text) const;
    /// The visible windows at any depth below this one; only those of one class if it is named.
    std::vector<Window> Descendants(std::string_view className = "") const;

    /// Replaces the text of an edit control or of a combo box's, with the notifications that typing would bring.
    void SetText(const std::string& text) const;
    bool IsChecked() const;
    /// Clicks a check box or radio button unless it is in that state already.
    void SetChecked(bool checked = true) const;
    /// Presses a button.
    void Click() const;
    /// Gives a frame a menu command.
    void Command(UINT id) const;
    void Close() const;

    /// The texts of a list box, a combo box, a tab control, the parts of a status bar or a column of a list view.
    std::vector<std::string> Items(int column = 0) const;
    /// This and the next three are for list boxes, combo boxes and list views, owner-drawn ones included.
    int ItemCount() const;
    /// -1 when nothing is selected.
    int Selection() const;
    void Select(int index) const;
    void Select(std::string_view text) const;

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

private:
    bool Is(std::string_view className) const;
    std::string ItemText(int index, int column) const;
    void RequireUsable() const;
    void NotifyParent(WORD code) const;
    void Post(UINT message, WPARAM wParam) const;

    HWND m_handle;
};

/// The top-level windows of all programs, topmost first.
std::vector<Window> TopLevelWindows();
/// Those that are visible.
std::vector<Window> OpenWindows();
/// For failure reports: the titles of the open windows.
std::string DescribeOpenWindows();
/// The visible top-level window whose title contains `title`; null when there is none.
Window FindOpenWindow(std::string_view title);
/// Waits for such a window and throws if none comes.
Window WaitForWindow(std::string_view title);
/// The window that gets the keys, in whichever program.
Window FocusedWindow();
