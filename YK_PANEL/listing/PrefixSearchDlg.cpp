/*
 * Runs a popup in which typing moves a list's cursor. Start seeks the first character and opens
 * the popup only if a name matches; after that the edit field receives the keys, seeks again as
 * its text changes and takes back what matches nothing. Keys meant for the panel close the popup
 * and are posted to the list.
 */
#include "listing/PrefixSearchDlg.h"

#include "frame/SearchKeys.h"
#include "framework/MessageMap.h"
#include "resources/PanelIds.h"

namespace {

char WithCapsLock(UINT character)
{
    const bool capsLock = GetKeyState(VK_CAPITAL) & 1;
    return capsLock ? static_cast<char>(character) : ToLower(static_cast<char>(character));
}

/// The keys that move about the panel or give it a command.
bool IsPanelKey(UINT key, WORD flags)
{
    // Right Ctrl and right Alt carry the extended flag, so modifiers are ruled out before it is
    // tested.
    if (key == VK_CONTROL || key == VK_MENU || key == VK_SHIFT)
        return false;
    return (flags & KF_EXTENDED) || key == VK_RETURN || key == VK_TAB || (key >= VK_F1 && key <= VK_F24);
}

} // namespace

const MessageMap& CPrefixSearchEdit::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CPrefixSearchEdit>(CEdit::GetMessageMap())
                                      .On<WM_CHAR>(&CPrefixSearchEdit::OnChar)
                                      .On<WM_KEYDOWN>(&CPrefixSearchEdit::OnKeyDown)
                                      .On<WM_SYSKEYDOWN>(&CPrefixSearchEdit::OnKeyDown)
                                      .On<WM_KILLFOCUS>(&CPrefixSearchEdit::OnKillFocus);
    return map;
}

bool CPrefixSearchEdit::PreTranslateMessage(MSG& message)
{
    if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST)
        return false;
    // With Alt held, OnKeyDown types the key's character itself; and Esc must leave none for the command line.
    if (!IsKeyHeld(VK_MENU) && message.wParam != VK_ESCAPE)
        TranslateMessage(&message);
    DispatchMessage(&message);
    return true;
}

void CPrefixSearchEdit::OnChar(UINT character)
{
    if (character < ' ' && character != VK_BACK)
        return;
    // Default changes the field, so text and selection are saved first: if "re" is found but "rex"
    // is not, the field goes back to "re".
    const CString before = GetWindowText();
    const TextRange selection = GetSel();
    Default();
    const CString text = GetWindowText();
    // An emptied field is accepted without a seek, and the list's cursor stays where it is.
    if (!text.IsEmpty() && !m_seek(text, false)) {
        SetWindowText(before);
        SetSel(selection.start, selection.end);
    }
}

void CPrefixSearchEdit::OnKeyDown(UINT key)
{
    // Ctrl+Enter is tested before Enter, and Enter before IsPanelKey, which would take it as well.
    if (key == VK_RETURN && IsKeyHeld(VK_CONTROL))
        m_seek(GetWindowText(), true);
    else if (key == VK_ESCAPE)
        Close();
    else if (key == VK_RETURN)
        OnEnter();
    else if (IsPanelKey(key, HIWORD(GetCurrentMessage().lParam)))
        CloseAndPassKey();
    else if (IsKeyHeld(VK_MENU))
        SendMessage(WM_CHAR, static_cast<BYTE>(key == VK_BACK ? key : WithCapsLock(CharacterOfKey(key))));
    else
        Default();
}

void CPrefixSearchEdit::OnKillFocus()
{
    Default();
    // Posted, because a window must not go while the system is handing its focus on.
    m_popup.PostCommand(IDCANCEL);
}

void CPrefixSearchEdit::CloseAndPassKey()
{
    // Posted, so that the accelerator tables see the key.
    const MSG key = GetCurrentMessage();
    Close();
    m_list.PostMessage(key.message, key.wParam, key.lParam);
}

void CPrefixSearchEdit::Close()
{
    // The focus moves first, so that Windows need not pick a window for it when the popup goes.
    // This sets off OnKillFocus, whose posted IDCANCEL is dropped with the popup's window.
    m_list.SetFocus();
    m_popup.DestroyWindow();
}

CPrefixSearchDlg::CPrefixSearchDlg(const CWnd& list, PrefixSeeker seek)
    : CDialog(IDD_QUICK_SEARCH), m_list(list), m_seek(std::move(seek))
{
}

void CPrefixSearchDlg::Start(UINT character)
{
    const CString text(WithCapsLock(character));
    if (character < ' ' || !m_seek(text, false))
        return;
    DestroyWindow();
    if (!Create(m_list.GetTopLevel()))
        return;
    PlaceBelowPanel();
    ShowWindow(SW_SHOW);
    GetEdit().SetFocus();
    GetEdit().SetWindowText(text);
    GetEdit().SetSel(text.GetLength(), text.GetLength());
}

bool CPrefixSearchDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    GetEdit().SubclassDlgItem(IDC_QUICK_SEARCH_TEXT, *this);
    // False keeps the dialog manager from choosing the focus, which Start sets after showing the
    // popup.
    return false;
}

void CPrefixSearchDlg::PlaceBelowPanel() const
{
    const CRect panel = m_list.GetParent().GetWindowRect();
    CRect place(CPoint(panel.left, panel.bottom), GetWindowRect().Size());
    const WindowRef mainWindow = GetAncestor(m_list, GA_ROOTOWNER);
    // Moves the popup up but never down: with its bottom at 760 and the main window's at 740, the
    // offset is -20.
    place.OffsetRect(0, std::min<int>(0, mainWindow.GetWindowRect().bottom - place.bottom));
    MoveWindow(place);
}
