/*
 * Sorts the keyboard messages of a pane between the name search, the command line, the button bar
 * and the menu. `TakePaneKey` picks a helper by the kind of message, and its result tells the
 * caller whether the list still has to act. `NamesAreSearched` is asked anew for each message that
 * depends on it.
 */
#include "listing/PaneKeys.h"

#include "frame/MainWnd.h"
#include "frame/SearchKeys.h"
#include "frame/YKView.h"

namespace {

void TakeCharacter(CYKView& view, const MSG& message)
{
    // Enter has done its work as a key, and what Ctrl makes of a letter is no text.
    const auto character = static_cast<UINT>(message.wParam);
    // Ctrl+A arrives as 1 and is dropped here, while Backspace and Escape go on although they too
    // lie below the blank.
    if (character < ' ' && character != VK_BACK && character != VK_ESCAPE)
        return;
    if (NamesAreSearched(AltKeyPurpose::SearchByTyping))
        view.CompleteName(character);
    else
        TypeOnCommandLine(message);
}

bool TakeKey(CYKView& view, UINT key)
{
    // This changes only the button bar; the key goes on to the tests below and is not taken on
    // that account.
    if (key == VK_CONTROL || key == VK_SHIFT)
        GetYKMainWnd()->SetButtonBar(key);

    if (NamesAreSearched(AltKeyPurpose::SearchWithCtrlAlt) && IsKeyHeld(VK_CONTROL) && IsKeyHeld(VK_MENU))
        view.CompleteName(CharacterOfKey(key));
    else if (key == VK_F9)
        GetYKMainWnd()->PostMessage(WM_SYSCOMMAND, SC_KEYMENU);
    else
        return false;
    return true;
}

bool TakeSystemKey(CYKView& view, UINT key)
{
    if (key == VK_MENU)
        GetYKMainWnd()->SetButtonBar(key);

    if (!NamesAreSearched(AltKeyPurpose::SearchWithAlt))
        return false;
    // F10 also comes as a system key but without Alt, so it must not be searched for as a
    // character.
    if (IsKeyHeld(VK_MENU))
        view.CompleteName(CharacterOfKey(key));
    return true;
}

} // namespace

void TypeOnCommandLine(MSG character)
{
    CYKMainWnd& window = *GetYKMainWnd();
    window.SendCommand(ID_CMDLINE_FOCUS);
    window.GetCmdLine()->SendMessage(WM_CHAR, character.wParam, character.lParam);
}

bool TakePaneKey(CYKView& view, const MSG& message)
{
    const auto key = static_cast<UINT>(message.wParam);
    switch (message.message) {
    case WM_CHAR:
        TakeCharacter(view, message);
        return true;
    case WM_KEYDOWN:
        return TakeKey(view, key);
    case WM_SYSKEYDOWN:
        return TakeSystemKey(view, key);
    case WM_SYSCHAR:
        // The letter has gone to the search already, and must not open a menu as well.
        return NamesAreSearched(AltKeyPurpose::SearchWithAlt);
    default:
        // What gets here is no key press, so a modifier that is let go puts the bar back to 0,
        // whichever of the three it was.
        if (key == VK_CONTROL || key == VK_SHIFT || key == VK_MENU)
            GetYKMainWnd()->SetButtonBar(0);
        return false;
    }
}
