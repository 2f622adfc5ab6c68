/*
 * Leaves painting to the standard edit control while the field is enabled, and draws the text
 * itself in the normal text colour while it is disabled.
 */
#include "operations/SourceNameEdit.h"

#include "framework/Gdi.h"
#include "framework/MessageMap.h"

const MessageMap& CSourceNameEdit::GetMessageMap() const
{
    static const MessageMap map =
        MessageMapFor<CSourceNameEdit>(CEdit::GetMessageMap()).On<WM_PAINT>(&CSourceNameEdit::OnPaint);
    return map;
}

void CSourceNameEdit::OnPaint()
{
    // This comes before CPaintDC, which would validate the window and leave Default nothing to
    // paint.
    if (IsWindowEnabled()) {
        Default();
        return;
    }
    const CPaintDC dc(*this);
    dc.FillRect(GetClientRect(), GetSysColorBrush(COLOR_BTNFACE));
    CRect text;
    SendMessage(EM_GETRECT, 0, &text);
    const auto withFont = dc.Select(GetFont());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    dc.DrawText(GetWindowText(), text, DT_SINGLELINE | DT_NOPREFIX | DT_PATH_ELLIPSIS);
}
