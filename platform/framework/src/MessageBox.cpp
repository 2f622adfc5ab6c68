#include "../res/WindowsIds.h"
#include "framework/Exception.h"
#include "framework/ScopedValue.h"
#include "framework/WinApp.h"
#include "framework/Wnd.h"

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

int AfxMessageBox(const char* text, UINT type)
{
    CWinApp* app = AfxGetApp();
    return app ? app->DoMessageBox(text, WithIcon(type)) : MessageBox(nullptr, text, "", WithIcon(type));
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
