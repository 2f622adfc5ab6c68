#include "framework/Controls.h"

#include "framework/MessageMap.h"

// Named here to be exported.
constexpr int CControl::kNone;
constexpr int CComboBox::kField;

bool CControl::Create(DWORD style, const CRect& rect, HWND parent, UINT id, DWORD exStyle)
{
    return Create("", style, rect, parent, id, exStyle);
}

bool CControl::Create(const char* text, DWORD style, const CRect& rect, HWND parent, UINT id, DWORD exStyle)
{
    return CWnd::Create(m_className, text, style, rect, parent, id, exStyle);
}

const MessageMap& CControl::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CControl>(CWnd::GetMessageMap())
                                      .Reflected<WM_DRAWITEM>([](CControl& control, const DRAWITEMSTRUCT& item) {
                                          control.DrawItem(item);
                                          return true;
                                      })
                                      .Reflected<WM_MEASUREITEM>([](CControl& control, MEASUREITEMSTRUCT& item) {
                                          control.MeasureItem(item);
                                          return true;
                                      });
    return map;
}

TextRange CEdit::GetSel() const
{
    TextRange range;
    SendMessage(EM_GETSEL, &range.start, &range.end);
    return range;
}

CString CItemControl::GetText(int index) const
{
    CString text;
    if (const int length = Ask(m_messages.getTextLength, index); length > 0) {
        SendMessage(m_messages.getText, index, text.GetBuffer(length));
        text.ReleaseBuffer();
    }
    return text;
}

LPARAM CItemControl::GetItemData(int index) const
{
    return index >= 0 && index < GetCount() ? SendMessage(m_messages.getItemData, index) : 0;
}

void CItemControl::Remeasure(UINT controlType, int index)
{
    MEASUREITEMSTRUCT item{};
    item.CtlType = controlType;
    item.CtlID = GetDlgCtrlID();
    item.itemID = index;
    item.itemHeight = GetItemHeight(index);
    MeasureItem(item);
    if (static_cast<int>(item.itemHeight) != GetItemHeight(index))
        SetItemHeight(index, item.itemHeight);
}

const CItemControl::Messages CListBox::kMessages{LB_GETCOUNT,        LB_GETCURSEL,     LB_SETCURSEL,    LB_ADDSTRING,
                                                 LB_INSERTSTRING,    LB_DELETESTRING,  LB_RESETCONTENT, LB_FINDSTRING,
                                                 LB_FINDSTRINGEXACT, LB_GETTEXT,       LB_GETTEXTLEN,   LB_GETITEMDATA,
                                                 LB_SETITEMDATA,     LB_GETITEMHEIGHT, LB_SETITEMHEIGHT};

CListBox::CListBox() : CItemControl(WC_LISTBOX, kMessages) {}

void CListBox::OnSubclassed()
{
    if (GetStyle() & LBS_OWNERDRAWFIXED)
        Remeasure(ODT_LISTBOX, 0);
}

CRect CListBox::GetItemRect(int index) const
{
    CRect rect;
    SendMessage(LB_GETITEMRECT, index, &rect);
    return rect;
}

int CListBox::ItemFromPoint(CPoint point) const
{
    // LB_ITEMFROMPOINT has only sixteen bits for the index.
    const CRect client = GetClientRect();
    if (!client.PtInRect(point))
        return kNone;
    for (int index = GetTopIndex(), count = GetCount(); index < count; ++index) {
        const CRect item = GetItemRect(index);
        if (item.PtInRect(point))
            return index;
        if (item.top >= client.bottom || item.left >= client.right)
            break;
    }
    return kNone;
}

const CItemControl::Messages CComboBox::kMessages{CB_GETCOUNT,        CB_GETCURSEL,     CB_SETCURSEL,    CB_ADDSTRING,
                                                  CB_INSERTSTRING,    CB_DELETESTRING,  CB_RESETCONTENT, CB_FINDSTRING,
                                                  CB_FINDSTRINGEXACT, CB_GETLBTEXT,     CB_GETLBTEXTLEN, CB_GETITEMDATA,
                                                  CB_SETITEMDATA,     CB_GETITEMHEIGHT, CB_SETITEMHEIGHT};

CComboBox::CComboBox() : CItemControl(WC_COMBOBOX, kMessages) {}

void CComboBox::OnSubclassed()
{
    if (GetStyle() & CBS_OWNERDRAWFIXED) {
        Remeasure(ODT_COMBOBOX, kField);
        Remeasure(ODT_COMBOBOX, 0);
    }
}
