#include "framework/WinApp.h"

#include "framework/DocTemplate.h"
#include "framework/EntryName.h"
#include "framework/Gdi.h"
#include "framework/MessageMap.h"
#include "framework/StandardIds.h"
#include "framework/Wnd.h"

#include <algorithm>
#include <cstdlib>

namespace {

CWinApp* theApp = nullptr;

/// Ctrl+A alone, which the system's edit controls leave unhandled.
bool IsSelectAllKey(const MSG& message)
{
    return message.message == WM_KEYDOWN && message.wParam == 'A' && IsKeyHeld(VK_CONTROL) && !IsKeyHeld(VK_SHIFT) &&
           !IsKeyHeld(VK_MENU);
}

/// An edit control of its own or the edit part of a combo box; not a rich edit, which has its own Select All.
bool IsEditField(HWND window)
{
    // Room for longer names, which a shorter buffer would cut down to "Edit".
    char name[32] = {};
    return GetClassName(window, name, sizeof name) && lstrcmpi(name, WC_EDIT) == 0;
}

/// Breaks the long paths of a message box's text, which would make it wider than the screen.
template <class Char>
std::basic_string<Char> FitToScreen(std::basic_string_view<Char> text)
{
    constexpr int kMostRoom = 480;
    NONCLIENTMETRICS metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return std::basic_string<Char>(text);
    const CFont font(metrics.lfMessageFont);
    const CClientDC dc(nullptr);
    const ScopedSelection selection = dc.Select(font);
    const int room = std::min(kMostRoom, GetSystemMetrics(SM_CXSCREEN) / 2);
    const auto fits = [&](std::basic_string_view<Char> line) {
        SIZE size{};
        if constexpr (std::is_same_v<Char, wchar_t>)
            GetTextExtentPoint32W(HDC(dc), line.data(), static_cast<int>(line.size()), &size);
        else
            GetTextExtentPoint32A(HDC(dc), line.data(), static_cast<int>(line.size()), &size);
        return size.cx <= room;
    };
    const auto broken = BreakLongWords(text, fits);
    return std::basic_string<Char>(std::basic_string_view<Char>(broken));
}

/// Whether a message can have changed what the bars should show.
bool CallsForIdleWork(const MSG& message)
{
    constexpr UINT kCaretBlink = 0x0118;
    return message.message != WM_PAINT && message.message != kCaretBlink && message.message != WM_MOUSEMOVE &&
           message.message != WM_NCMOUSEMOVE;
}

bool IsQueueEmpty()
{
    MSG message;
    return !PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE);
}

} // namespace

CWinApp* AfxGetApp()
{
    return theApp;
}

CWnd* AfxGetMainWnd()
{
    return theApp ? theApp->GetMainWnd() : nullptr;
}

CWinApp::CWinApp(const char* appName) : m_appName(appName), m_profileKey("Software\\" + m_appName)
{
    theApp = this;

    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
}

CWinApp::~CWinApp()
{
    if (theApp == this)
        theApp = nullptr;
}

const MessageMap& CWinApp::GetMessageMap() const
{
    static const MessageMap map =
        MessageMapFor<CWinApp>(CCmdTarget::GetMessageMap()).Command(ID_APP_EXIT, &CWinApp::OnAppExit);
    return map;
}

int CWinApp::Main(const char* commandLine, int showCommand)
{
    m_arguments = commandLine;
    m_showCommand = showCommand;
    // An empty drive is for the program to report, in its own words, not for the system.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);

    try {
        if (InitInstance())
            Run();
    } catch (...) {
        AfxReportCurrentException();
        m_exitCode = EXIT_FAILURE;
    }
    if (m_mainWnd)
        m_mainWnd->DestroyWindow();
    return ExitInstance();
}

void CWinApp::Run()
{
    m_running = true;
    while (m_mainWnd && PumpMessage()) {
    }
    m_running = false;

    MSG quit;
    if (PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
        m_exitCode = static_cast<int>(quit.wParam);
}

void CWinApp::OnMainWndDestroyed()
{
    m_mainWnd = nullptr;
    if (m_running)
        PostQuitMessage(EXIT_SUCCESS);
}

bool CWinApp::PumpMessage()
{
    try {
        if (m_idleWorkDue && IsQueueEmpty()) {
            m_idleWorkDue = false;
            OnIdle();
        }

        MSG message{};
        if (GetMessage(&message, nullptr, 0, 0) <= 0) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        m_idleWorkDue |= CallsForIdleWork(message);
        if (!PreTranslateMessage(message)) {
            TranslateMessage(&message);
            DispatchMessage(&message);
        }
    } catch (...) {
        AfxReportCurrentException();
    }
    return true;
}

bool CWinApp::PreTranslateMessage(MSG& message)
{
    const auto offerTo = [&](CWnd& window) {
        const InUse use(window);
        return window.PreTranslateMessage(message);
    };

    // A pop-up's "parent" is its owner, whose keys must not work in it: the walk ends at the top-level window.
    const HWND topLevel = GetAncestor(message.hwnd, GA_ROOT);
    for (HWND window = message.hwnd; window; window = window == topLevel ? nullptr : GetParent(window)) {
        if (CWnd* object = CWnd::FromHandle(window); object && offerTo(*object))
            return true;
        // Once the field itself has declined the key, and before a dialog or a frame turns it into a command.
        if (window == message.hwnd && IsSelectAllKey(message) && IsEditField(window)) {
            ::SendMessage(window, EM_SETSEL, 0, -1);
            return true;
        }
    }
    return false;
}

void CWinApp::OnIdle()
{
    if (m_mainWnd && m_mainWnd->IsWindowVisible()) {
        m_mainWnd->SendMessage(WM_IDLEUPDATECMDUI);
        m_mainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI);
    }
}

void CWinApp::OnAppExit()
{
    if (m_mainWnd)
        m_mainWnd->SendMessage(WM_CLOSE);
}

CString CWinApp::GetTitle() const
{
    CString title;
    return title.LoadString(AFX_IDS_APP_TITLE) ? title : m_appName;
}

void CWinApp::WinHelp(const char* helpFile, UINT command, ULONG_PTR data)
{
    ::WinHelp(AfxGetDialogOwner(), helpFile, command, data);
}

int CWinApp::DoMessageBox(const char* text, UINT type)
{
    const HWND owner = AfxGetDialogOwner();
    const HWND focus = GetFocus();
    const std::string fitted = FitToScreen(std::string_view(text));
    const int answer = MessageBox(owner, fitted.c_str(), GetTitle(), type | (owner ? 0 : MB_TASKMODAL));
    if (IsWindow(focus) && IsWindowEnabled(focus))
        SetFocus(focus);
    return answer;
}

int CWinApp::DoWideMessageBox(const wchar_t* text, UINT type)
{
    if (const auto ansi = EncodeText(text, CP_ACP))
        return DoMessageBox(ansi->c_str(), type);
    const HWND owner = AfxGetDialogOwner();
    const HWND focus = GetFocus();
    const std::wstring fitted = FitToScreen(std::wstring_view(text));
    const int answer =
        MessageBoxW(owner, fitted.c_str(), ToWide(GetTitle()).c_str(), type | (owner ? 0 : MB_TASKMODAL));
    if (IsWindow(focus) && IsWindowEnabled(focus))
        SetFocus(focus);
    return answer;
}
