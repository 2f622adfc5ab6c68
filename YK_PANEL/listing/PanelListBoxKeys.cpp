// The keyboard.

#include "listing/PanelListBox.h"

#include "frame/MainWnd.h"
#include "frame/SearchKeys.h"
#include "obj/Registry.h"

void CPanelListBox::OnChar(UINT character)
{
    // Enter has done its work as a key, and what Ctrl makes of a letter is no text.
    if (character < ' ' && character != VK_BACK && character != VK_ESCAPE)
        return;
    if (NamesAreSearched(AltKeyPurpose::SearchByTyping))
        return m_view.CompleteName(character);

    const LPARAM flags = GetCurrentMessage().lParam;
    CYKMainWnd& window = *GetYKMainWnd();
    window.SendCommand(ID_CMDLINE_FOCUS);
    window.GetCmdLine()->SendMessage(WM_CHAR, character, flags);
}

void CPanelListBox::OnKeyDown(UINT key)
{
    if (key == VK_CONTROL || key == VK_SHIFT)
        GetYKMainWnd()->SetButtonBar(key);

    if (NamesAreSearched(AltKeyPurpose::SearchWithCtrlAlt) && IsKeyHeld(VK_CONTROL) && IsKeyHeld(VK_MENU)) {
        m_view.CompleteName(CharacterOfKey(key));
    } else if (key == VK_RETURN) {
        ExecuteUnderCursor();
    } else if (key == VK_INSERT) {
        OnInsertKey();
    } else if (key == VK_F9) {
        GetYKMainWnd()->PostMessage(WM_SYSCOMMAND, SC_KEYMENU);
    } else {
        const int before = GetCurSel();
        Default();
        if (GetCurSel() != before)
            OnCursorMoved();
    }
}

void CPanelListBox::OnSysKeyDown(UINT key)
{
    if (key == VK_MENU)
        GetYKMainWnd()->SetButtonBar(key);

    if (!NamesAreSearched(AltKeyPurpose::SearchWithAlt))
        Default();
    else if (IsKeyHeld(VK_MENU))
        m_view.CompleteName(CharacterOfKey(key));
}

void CPanelListBox::OnSysChar()
{
    // The letter has gone to the search already, and must not open a menu as well.
    if (!NamesAreSearched(AltKeyPurpose::SearchWithAlt))
        Default();
}

void CPanelListBox::OnKeyUp(UINT key)
{
    if (key == VK_CONTROL || key == VK_SHIFT || key == VK_MENU)
        GetYKMainWnd()->SetButtonBar(0);
    Default();
}

void CPanelListBox::OnInsertKey()
{
    ToggleMarkUnderCursor();
    if (AfxGetRegistry()->panel.insertMovesDown)
        MoveCursorTo(GetCurSel() + 1);
}

void CPanelListBox::ExecuteUnderCursor()
{
    if (CYkPathNode* current = GetNodeUnderCursor())
        Execute(*current);
}
