/*
 * Shows text in an edit control that takes its colours from the registry settings whenever it is
 * painted, and passes a click on to its parent pane as an edit command.
 */
#include "info/InfoEdit.h"

#include "framework/Gdi.h"
#include "framework/MessageMap.h"
#include "obj/Registry.h"
#include "resources/InfoIds.h"

const MessageMap& CInfoEdit::GetMessageMap() const
{
    // A read-only edit control asks its parent for colours with WM_CTLCOLORSTATIC, not
    // WM_CTLCOLOREDIT; the message comes back here by reflection.
    static const MessageMap map = MessageMapFor<CInfoEdit>(CEdit::GetMessageMap())
                                      .Reflected<WM_CTLCOLORSTATIC>(&CInfoEdit::OnColors)
                                      .On<WM_ERASEBKGND>(&CInfoEdit::OnEraseBackground)
                                      .On<WM_LBUTTONUP>(&CInfoEdit::OnLButtonUp);
    return map;
}

bool CInfoEdit::Create(HWND pane)
{
    return CEdit::Create(ES_READONLY | ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL, {}, pane, IDC_INFO_DESCRIPTION);
}

void CInfoEdit::ShowText(CString text, HFONT font, const CRect& place) const
{
    // The control breaks lines only at the pair.
    text.Replace("\r\n", "\n");
    // Pairs were cut to a lone \n first, or this step would turn \r\n into \r\r\n.
    text.Replace("\n", "\r\n");
    MoveWindow(place);
    SetFont(font);
    SetWindowText(text);
    ShowWindow(SW_SHOWNA);
}

HBRUSH CInfoEdit::OnColors(HDC dc, HWND)
{
    const ColorSettings& colors = AfxGetRegistry()->colors;
    SetTextColor(dc, colors.normalText);
    SetBkColor(dc, colors.normalBackground);
    // The stock brush belongs to the system, so there is none to create or free when the colours
    // change.
    SetDCBrushColor(dc, colors.normalBackground);
    return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
}

bool CInfoEdit::OnEraseBackground(HDC dc)
{
    CDC(dc).FillSolidRect(GetClientRect(), AfxGetRegistry()->colors.normalBackground);
    return true;
}

void CInfoEdit::OnLButtonUp()
{
    // The control lets go of the mouse before the editor covers it.
    Default();
    GetParent().SendCommand(ID_FILES_EDIT);
}
