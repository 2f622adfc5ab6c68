#include "../res/WindowsIds.h"
#include "framework/Exception.h"
#include "framework/ScopedValue.h"
#include "framework/WinApp.h"
#include "framework/Wnd.h"

#include <algorithm>
#include <new>

namespace {

UINT WithIcon(UINT type)
{
    if (type & MB_ICONMASK)
        return type;
    const UINT buttons = type & MB_TYPEMASK;
    return type | (buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? MB_ICONQUESTION : MB_ICONEXCLAMATION);
}

/// Rethrows the exception being handled to find out what to say about it; empty when it has been reported already.
CString DescribeCurrentException()
{
    try {
        throw;
    } catch (const CUserException&) {
        return {};
    } catch (const CException& error) {
        return error.what();
    } catch (const std::bad_alloc&) {
        return LoadText(IDS_WINDOWS_OUT_OF_MEMORY);
    } catch (const std::exception& error) {
        return FormatText(IDS_WINDOWS_INTERNAL_FAILURE, error.what());
    } catch (...) {
        return FormatText(IDS_WINDOWS_INTERNAL_FAILURE, "");
    }
}

} // namespace

HWND AfxGetDialogOwner(HWND parent)
{
    if (!parent)
        parent = GetActiveWindow();
    if (const CWnd* main = AfxGetMainWnd(); !parent && main)
        parent = *main;
    // Disabling another thread's window would tie the two threads' input together.
    if (!parent || GetWindowThreadProcessId(parent, nullptr) != GetCurrentThreadId())
        return nullptr;

    const HWND topLevel = GetAncestor(parent, GA_ROOT);
    const HWND popup = GetLastActivePopup(topLevel);
    return !IsWindowEnabled(topLevel) && IsWindowEnabled(popup) ? popup : topLevel;
}

namespace {

template <class Char>
std::basic_string<Char> BreakLongWordsOf(std::basic_string_view<Char> text,
                                         const std::function<bool(std::basic_string_view<Char>)>& fits)
{
    const Char blanks[] = {' ', '\t', '\r', '\n', 0};
    const Char separators[] = {'\\', '/', 0};
    std::basic_string<Char> broken;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find_first_of(blanks, start), text.size());
        std::basic_string_view<Char> word = text.substr(start, end - start);
        while (word.size() > 1 && !fits(word)) {
            // The longest start of the word that fits, though at least one character.
            size_t low = 1;
            size_t high = word.size() - 1;
            while (low < high) {
                const size_t middle = (low + high + 1) / 2;
                if (fits(word.substr(0, middle)))
                    low = middle;
                else
                    high = middle - 1;
            }
            const size_t separator = word.substr(0, low).find_last_of(separators);
            const size_t cut =
                separator != std::basic_string_view<Char>::npos && separator + 1 >= low / 2 ? separator + 1 : low;
            broken.append(word.substr(0, cut)).push_back('\n');
            word.remove_prefix(cut);
        }
        broken.append(word);
        if (end < text.size())
            broken.push_back(text[end]);
        start = end + 1;
    }
    return broken;
}

} // namespace

CString BreakLongWords(std::string_view text, const std::function<bool(std::string_view)>& fits)
{
    return BreakLongWordsOf(text, fits);
}

std::wstring BreakLongWords(std::wstring_view text, const std::function<bool(std::wstring_view)>& fits)
{
    return BreakLongWordsOf(text, fits);
}

int AfxMessageBox(const char* text, UINT type)
{
    CWinApp* app = AfxGetApp();
    return app ? app->DoMessageBox(text, WithIcon(type)) : MessageBox(nullptr, text, "", WithIcon(type));
}

int AfxMessageBox(const wchar_t* text, UINT type)
{
    CWinApp* app = AfxGetApp();
    return app ? app->DoWideMessageBox(text, WithIcon(type)) : MessageBoxW(nullptr, text, L"", WithIcon(type));
}

int AfxMessageBox(UINT textId, UINT type)
{
    return AfxMessageBox(LoadText(textId), type);
}

void AfxReportCurrentException() noexcept
{
    // The box runs timers and paints windows: a handler that throws every time must not pile up boxes without end.
    thread_local bool reporting = false;
    if (reporting)
        return;
    const ScopedValue scope(reporting, true);
    try {
        if (const CString text = DescribeCurrentException(); !text.IsEmpty())
            AfxMessageBox(text, MB_OK | MB_ICONSTOP);
    } catch (...) {
        MessageBeep(MB_ICONSTOP);
    }
}
