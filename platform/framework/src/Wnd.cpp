#include "framework/Wnd.h"

#include "framework/MessageMap.h"
#include "framework/Resource.h"
#include "framework/ScopedValue.h"
#include "framework/WinApp.h"

#include <cstring>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace {

/// Which object belongs to which window, for all threads.
class ObjectTable {
public:
    static ObjectTable& Get()
    {
        // Never destroyed: static window objects of other modules may outlive this module's statics.
        static ObjectTable& table = *new ObjectTable;
        return table;
    }

    void Add(HWND window, CWnd* object)
    {
        const std::lock_guard lock(m_mutex);
        m_objects[window] = object;
    }

    void Remove(HWND window)
    {
        const std::lock_guard lock(m_mutex);
        m_objects.erase(window);
    }

    CWnd* Find(HWND window)
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_objects.find(window);
        return found == m_objects.end() ? nullptr : found->second;
    }

private:
    std::mutex m_mutex;
    std::unordered_map<HWND, CWnd*> m_objects;
};

thread_local MSG currentMessage;

WNDPROC ReplaceProcedure(HWND window, WNDPROC procedure)
{
    return reinterpret_cast<WNDPROC>(SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM windows)
{
    message_arguments::Pointee<std::vector<HWND>>(windows).push_back(window);
    return TRUE;
}

/// The system may slip a window for its input method in before the one that was asked for.
bool IsInputMethodWindow(HWND window)
{
    char name[sizeof "IME_"] = "";
    GetClassName(window, name, sizeof name);
    return (GetClassLongPtr(window, GCL_STYLE) & CS_IME) || std::strcmp(name, "IME") == 0;
}

/// The control that a message to its parent is about, for the messages that are reflected.
HWND ControlOfMessage(HWND parent, UINT message, LPARAM lParam)
{
    using message_arguments::Pointee;
    switch (message) {
    case WM_DRAWITEM: {
        const auto& item = Pointee<DRAWITEMSTRUCT>(lParam);
        return item.CtlType == ODT_MENU ? nullptr : item.hwndItem;
    }
    case WM_MEASUREITEM: {
        const auto& item = Pointee<MEASUREITEMSTRUCT>(lParam);
        return item.CtlType == ODT_MENU ? nullptr : GetDlgItem(parent, item.CtlID);
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<HWND>(lParam);
    default:
        return nullptr;
    }
}

/// What a message answers when its handler has thrown.
LRESULT RecoverFrom(HWND window, UINT message)
{
    constexpr LRESULT kCreationFailed = -1;
    // A window left invalid would paint, throw and report for ever.
    if (message == WM_PAINT)
        ValidateRect(window, nullptr);
    AfxReportCurrentException();
    return message == WM_CREATE ? kCreationFailed : 0;
}

} // namespace

CString AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon)
{
    const auto number = [](const void* handle) { return reinterpret_cast<UINT_PTR>(handle); };
    const CString name = FormatText("Window:%x:%x:%x:%x", classStyle, number(cursor), number(background), number(icon));

    WNDCLASS windowClass{};
    if (!GetClassInfo(AfxGetInstanceHandle(), name, &windowClass)) {
        windowClass = {classStyle, ::DefWindowProc, 0, 0, AfxGetInstanceHandle(), icon, cursor, background, {}, name};
        RegisterClass(&windowClass);
    }
    return name;
}

CWnd::CreationScope*& CWnd::CreationScope::Innermost()
{
    thread_local CreationScope* scope = nullptr;
    return scope;
}

CWnd::CreationScope::CreationScope(CWnd& object)
    : m_object(&object), m_outer(std::exchange(Innermost(), this)),
      m_hook(SetWindowsHookEx(WH_CBT, HookProc, nullptr, GetCurrentThreadId()))
{
}

CWnd::CreationScope::~CreationScope()
{
    Innermost() = m_outer;
}

LRESULT CALLBACK CWnd::CreationScope::HookProc(int code, WPARAM wParam, LPARAM lParam)
{
    CreationScope* scope = Innermost();
    const auto window = reinterpret_cast<HWND>(wParam);
    const LRESULT result = CallNextHookEx(nullptr, code, wParam, lParam);
    if (code == HCBT_CREATEWND && scope && scope->m_object && !IsInputMethodWindow(window)) {
        std::exchange(scope->m_object, nullptr)->Attach(window, true);
        scope->m_hook.Reset();
    }
    return result;
}

CWnd::~CWnd()
{
    if (m_hWnd && m_ownsWindow)
        ::DestroyWindow(m_hWnd);
    if (m_hWnd)
        Detach();
}

CWnd* CWnd::FindObject(HWND window)
{
    return ObjectTable::Get().Find(window);
}

void CWnd::Attach(HWND window, bool owned)
{
    m_hWnd = window;
    m_ownsWindow = owned;
    ObjectTable::Get().Add(window, this);
    m_classProcedure = ReplaceProcedure(window, Procedure);
}

void CWnd::Detach()
{
    ReplaceProcedure(m_hWnd, m_classProcedure);
    ObjectTable::Get().Remove(m_hWnd);
    m_hWnd = nullptr;

    if (AfxGetMainWnd() == this)
        AfxGetApp()->OnMainWndDestroyed();
}

bool CWnd::Create(const char* className, const char* text, DWORD style, const CRect& rect, HWND parent, UINT id,
                  DWORD exStyle, void* parameter)
{
    return CreateEx({.lpCreateParams = parameter,
                     .hInstance = nullptr,
                     .hMenu = reinterpret_cast<HMENU>(UINT_PTR{id}),
                     .hwndParent = parent,
                     .cy = rect.Height(),
                     .cx = rect.Width(),
                     .y = rect.top,
                     .x = rect.left,
                     .style = static_cast<LONG>(style | WS_CHILD),
                     .lpszName = text,
                     .lpszClass = className,
                     .dwExStyle = exStyle});
}

bool CWnd::CreateEx(CREATESTRUCT creation)
{
    const InUse use(*this);
    if (!PreCreateWindow(creation)) {
        PostNcDestroy();
        return false;
    }
    const CString className =
        creation.lpszClass ? CString(creation.lpszClass) : AfxRegisterWndClass(CS_DBLCLKS, LoadCursor({}, IDC_ARROW));

    const CreationScope scope(*this);
    const HWND window = CreateWindowEx(creation.dwExStyle, className, creation.lpszName, creation.style, creation.x,
                                       creation.y, creation.cx, creation.cy, creation.hwndParent, creation.hMenu,
                                       AfxGetInstanceHandle(), creation.lpCreateParams);
    if (!scope.WasAttached()) {
        ::DestroyWindow(window);
        PostNcDestroy();
        return false;
    }
    return window != nullptr;
}

bool CWnd::SubclassWindow(HWND window)
{
    if (m_hWnd || !::IsWindow(window) || FindObject(window))
        return false;
    Attach(window, false);
    OnSubclassed();
    return true;
}

bool CWnd::ReplaceWindow(CREATESTRUCT creation, const std::function<bool(HWND window)>& prepare)
{
    const InUse use(*this);
    const HWND present = m_hWnd;
    if (!present)
        return false;
    const CRect place = GetRectInParent();
    creation.hwndParent = GetParent();
    creation.hMenu = reinterpret_cast<HMENU>(static_cast<UINT_PTR>(GetDlgCtrlID()));
    if (!PreCreateWindow(creation))
        return false;
    const CString className =
        creation.lpszClass ? CString(creation.lpszClass) : AfxRegisterWndClass(CS_DBLCLKS, LoadCursor({}, IDC_ARROW));
    UniqueWindow made(CreateWindowEx(creation.dwExStyle, className, creation.lpszName, creation.style, place.left,
                                     place.top, place.Width(), place.Height(), creation.hwndParent, creation.hMenu,
                                     AfxGetInstanceHandle(), creation.lpCreateParams));
    if (!made || (prepare && !prepare(made.Get())))
        return false;
    const HWND window = made.Release();

    const bool focused = ::GetFocus() == present;
    const bool owned = m_ownsWindow;
    ReplaceProcedure(present, m_classProcedure);
    ObjectTable::Get().Remove(present);
    Attach(window, owned);
    ::SetWindowPos(window, present, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    OnSubclassed();
    if (focused)
        ::SetFocus(window);
    ::DestroyWindow(present);
    return true;
}

bool CWnd::DestroyWindow()
{
    return m_hWnd && ::DestroyWindow(m_hWnd);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam) const
{
    // A snapshot, since handlers may create and destroy windows.
    std::vector<HWND> descendants;
    if (m_hWnd)
        EnumChildWindows(m_hWnd, CollectWindow, reinterpret_cast<LPARAM>(&descendants));
    for (const HWND window : descendants) {
        if (FindObject(window))
            ::SendMessage(window, message, wParam, lParam);
    }
}

bool CWnd::PreTranslateMessage(MSG&)
{
    return false;
}

bool CWnd::PreCreateWindow(CREATESTRUCT&)
{
    return true;
}

LRESULT CALLBACK CWnd::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* object = FindObject(window);
    if (!object)
        return ::DefWindowProc(window, message, wParam, lParam);

    const InUse use(*object);
    const ScopedValue current(currentMessage, {window, message, wParam, lParam, 0, {}});
    try {
        const LRESULT result = object->WindowProc(message, wParam, lParam);
        if (message == WM_NCDESTROY && use.IsAlive()) {
            object->Detach();
            object->PostNcDestroy();
        }
        return result;
    } catch (...) {
        return RecoverFrom(window, message);
    }
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const InUse use(*this);
    std::optional<LRESULT> answer;
    if (message == WM_COMMAND) {
        const auto control = reinterpret_cast<HWND>(lParam);
        if (OnCommand(LOWORD(wParam), control ? HIWORD(wParam) : 0, control))
            answer = 0;
    } else if (message == WM_NOTIFY && lParam) {
        answer = OnNotify(message_arguments::Pointee<NMHDR>(lParam));
    } else {
        answer = GetMessageMap().Dispatch(*this, MessageMap::Kind::Message, message, {0, wParam, lParam});
    }
    return answer || !use.IsAlive() ? answer.value_or(0) : Unhandled(message, wParam, lParam);
}

bool CWnd::OnCommand(UINT id, UINT code, HWND control)
{
    if (!control)
        return id != 0 && ExecuteCommand(id);

    CWnd* child = FindObject(control);
    if (child && child != this &&
        child->GetMessageMap().Dispatch(*child, MessageMap::Kind::ReflectedCommand, code, {id}))
        return true;
    CommandMessage command{.id = id, .code = code};
    return OnCmdMsg(command);
}

std::optional<LRESULT> CWnd::OnNotify(NMHDR& header)
{
    const auto id = static_cast<UINT>(header.idFrom);
    if (CWnd* child = FindObject(header.hwndFrom); child && child != this) {
        const MessageMap::Event event{.id = id, .header = &header};
        if (auto answer =
                child->GetMessageMap().Dispatch(*child, MessageMap::Kind::ReflectedNotify, header.code, event))
            return answer;
    }
    CommandMessage notify{.kind = CommandMessage::Kind::Notify, .id = id, .code = header.code, .header = &header};
    return OnCmdMsg(notify) ? std::optional(notify.result) : std::nullopt;
}

LRESULT CWnd::Unhandled(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_hWnd)
        return 0;
    const HWND control = ControlOfMessage(m_hWnd, message, lParam);
    if (CWnd* child = control ? FindObject(control) : nullptr) {
        const MessageMap& map = child->GetMessageMap();
        if (const auto answer = map.Dispatch(*child, MessageMap::Kind::ReflectedMessage, message, {0, wParam, lParam}))
            return *answer;
    }
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_hWnd ? CallWindowProc(m_classProcedure, m_hWnd, message, wParam, lParam) : 0;
}

LRESULT CWnd::Default()
{
    // In a reflected handler the current message is the parent's, which must not be fed to this window.
    const MSG message = currentMessage;
    return message.hwnd == m_hWnd ? Unhandled(message.message, message.wParam, message.lParam) : 0;
}

const MSG& CWnd::GetCurrentMessage()
{
    return currentMessage;
}
