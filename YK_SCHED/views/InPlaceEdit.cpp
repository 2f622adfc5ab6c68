/*
 * Takes one line of typed text and hands it to the ending given to Open, at most once for each
 * opening. Enter passes the text; Escape and the loss of the focus pass an empty one, so entering
 * an empty text looks the same as cancelling. m_ending is set only while the box is open.
 */
#include "views/InPlaceEdit.h"

#include "framework/MessageMap.h"
#include "model/SchedTask.h"
#include "res/ViewIds.h"

const MessageMap& CInPlaceEdit::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CInPlaceEdit>(CEdit::GetMessageMap())
                                      .On<WM_KEYDOWN>(&CInPlaceEdit::OnKeyDown)
                                      .On<WM_KILLFOCUS>(&CInPlaceEdit::OnKillFocus);
    return map;
}

bool CInPlaceEdit::Open(WindowRef list, const CRect& cell, const CString& text, Ending ending)
{
    if (!Create(text, WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, cell, list, IDC_IN_PLACE_EDIT))
        return false;
    m_ending = std::move(ending);
    SetFont(list.GetFont());
    LimitText(kMaxTypedLength);
    SetSel(0, text.GetLength());
    SetFocus();
    return true;
}

void CInPlaceEdit::Close(const CString& text)
{
    // Closing takes the focus away, which would close the box once more.
    const Ending ending = std::exchange(m_ending, nullptr);
    if (!ending)
        return;
    // The window goes first, so the ending finds no box over the list.
    DestroyWindow();
    ending(text);
}

void CInPlaceEdit::OnKeyDown(UINT key)
{
    if (key == VK_RETURN)
        Close(GetWindowText());
    else if (key == VK_ESCAPE)
        Cancel();
    else
        Default();
}

void CInPlaceEdit::OnKillFocus()
{
    Default();
    Cancel();
}
