#include "frame/CmdLine.h"

#include "frame/MainWnd.h"
#include "frame/SearchKeys.h"
#include "frame/YKView.h"
#include "framework/MessageMap.h"
#include "obj/Registry.h"

namespace {

constexpr const char* kBlanks = " \t";
constexpr UINT kCtrlA = 1;
/// Newer edit controls erase a word for it, which may be part of the prompt.
constexpr UINT kCtrlBackspace = 0x7F;

bool IsPanelKey(UINT key)
{
    // Page Up, Page Down, End, Home and the arrows have consecutive codes.
    return (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_TAB || key == VK_INSERT || key == VK_F9;
}

} // namespace

const MessageMap& CYKCmdLine::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CYKCmdLine>(CEdit::GetMessageMap())
                                      .On<WM_KEYDOWN>(&CYKCmdLine::OnKeyDown)
                                      .On<WM_SYSKEYDOWN>(&CYKCmdLine::OnSysKeyDown)
                                      .On<WM_KEYUP>(&CYKCmdLine::OnKeyUp)
                                      .On<WM_SYSKEYUP>(&CYKCmdLine::OnKeyUp)
                                      .On<WM_CHAR>(&CYKCmdLine::OnChar)
                                      .On<WM_SYSCHAR>(&CYKCmdLine::OnSysChar)
                                      .On<WM_SIZE>(&CYKCmdLine::OnSize)
                                      .On<WM_LBUTTONDOWN>(&CYKCmdLine::DefaultOutsidePrompt)
                                      .On<WM_LBUTTONUP>(&CYKCmdLine::DefaultOutsidePrompt)
                                      .On<WM_LBUTTONDBLCLK>(&CYKCmdLine::DefaultOutsidePrompt)
                                      .On<WM_RBUTTONDOWN>(&CYKCmdLine::DefaultOutsidePrompt)
                                      .On<WM_CONTEXTMENU>(&CYKCmdLine::DefaultOutsidePrompt)
                                      .On<WM_CUT>(&CYKCmdLine::DefaultOutsidePrompt)
                                      .On<WM_CLEAR>(&CYKCmdLine::DefaultOutsidePrompt)
                                      .On<WM_PASTE>(&CYKCmdLine::DefaultOutsidePrompt);
    return map;
}

void CYKCmdLine::SetDosPath(const char* path)
{
    const CString typed = GetTypedText();
    m_prompt = CString(path) + '>';
    SetTypedText(typed);
}

void CYKCmdLine::SetCommand(const char* text, bool append)
{
    m_command = text;
    SetTypedText((append ? GetTypedText() : CString()) + m_command + ' ');
}

bool CYKCmdLine::DoDosCommand()
{
    const CString command = GetTypedText().TrimRight(kBlanks);
    if (!command.IsEmpty()) {
        m_command = command;
        MainWnd().DoDosCommand(command);
    }
    SetTypedText("");
    return !command.IsEmpty();
}

bool CYKCmdLine::PreTranslateMessage(MSG& message)
{
    if (message.message != WM_KEYDOWN || !NeedsKey(static_cast<UINT>(message.wParam)))
        return false;
    TranslateMessage(&message);
    DispatchMessage(&message);
    return true;
}

bool CYKCmdLine::NeedsKey(UINT key) const
{
    switch (key) {
    case 'A':
    case 'C':
    case 'V':
    case 'X':
        return IsKeyHeld(VK_CONTROL);
    case VK_ADD:
    case VK_SUBTRACT:
    case VK_MULTIPLY:
    case VK_ESCAPE:
        // No command starts with one of these, so on an empty line they keep their meaning for the pane.
        return !GetTypedText().IsEmpty();
    default:
        return false;
    }
}

void CYKCmdLine::CheckSel()
{
    const int first = m_prompt.GetLength();
    const auto [start, end] = GetSel();
    if (start < first)
        SetSel(first, std::max(first, end));
}

CYKMainWnd& CYKCmdLine::MainWnd() const
{
    return *FindAncestor<CYKMainWnd>();
}

CString CYKCmdLine::GetTypedText() const
{
    return GetWindowText().Mid(m_prompt.GetLength());
}

void CYKCmdLine::SetTypedText(const CString& text)
{
    SetWindowText(m_prompt + text);
    MoveCaretToEnd();
}

void CYKCmdLine::MoveCaretToEnd()
{
    const int end = GetWindowText().GetLength();
    SetSel(end, end);
    SendMessage(EM_SCROLLCARET);
}

void CYKCmdLine::OnKeyDown(UINT key)
{
    if (key == VK_CONTROL || key == VK_SHIFT)
        MainWnd().SetButtonBar(key);

    const bool modifierOrFunctionKey = key == VK_CONTROL || key == VK_MENU || (key >= VK_F1 && key <= VK_F24);
    if (NamesAreSearched(AltKeyPurpose::SearchWithCtrlAlt) && IsKeyHeld(VK_CONTROL) && IsKeyHeld(VK_MENU) &&
        !modifierOrFunctionKey)
        CompleteName(key);
    else if (key == VK_RETURN ? !DoDosCommand() : IsPanelKey(key))
        PassKeyToPane();
    else if (key != VK_RETURN && key != VK_ESCAPE)
        DefaultOutsidePrompt();
}

void CYKCmdLine::OnSysKeyDown(UINT key)
{
    if (key == VK_MENU)
        MainWnd().SetButtonBar(key);

    if (!NamesAreSearched(AltKeyPurpose::SearchWithAlt))
        Default();
    else if (IsKeyHeld(VK_MENU))
        CompleteName(key);
}

void CYKCmdLine::OnKeyUp(UINT key)
{
    if (key == VK_CONTROL || key == VK_SHIFT || key == VK_MENU)
        MainWnd().SetButtonBar(0);
    Default();
}

void CYKCmdLine::OnChar(UINT character)
{
    CheckSel();
    switch (character) {
    case VK_RETURN:
    case VK_TAB:
    case '\n':
    case kCtrlBackspace:
        break;
    case VK_ESCAPE:
        SetTypedText("");
        break;
    case kCtrlA:
        SetSel(m_prompt.GetLength(), -1);
        break;
    case VK_BACK:
        if (GetSel().end > m_prompt.GetLength())
            DefaultOutsidePrompt();
        break;
    default:
        DefaultOutsidePrompt();
    }
}

void CYKCmdLine::OnSysChar()
{
    // The letter has gone to the pane already, and must not open a menu as well.
    if (!NamesAreSearched(AltKeyPurpose::SearchWithAlt))
        Default();
}

void CYKCmdLine::OnSize()
{
    Default();
    MoveCaretToEnd();
}

LRESULT CYKCmdLine::DefaultOutsidePrompt()
{
    CheckSel();
    const LRESULT result = Default();
    CheckSel();
    return result;
}

void CYKCmdLine::PassKeyToPane() const
{
    const MSG& key = GetCurrentMessage();
    if (const CView* view = MainWnd().GetActiveView())
        view->PostMessage(WM_KEYDOWN, key.wParam, key.lParam);
}

void CYKCmdLine::CompleteName(UINT key) const
{
    CYKView* view = MainWnd().GetActivePanelView();
    if (const UINT character = CharacterOfKey(key); view && character)
        view->CompleteName(character);
}
