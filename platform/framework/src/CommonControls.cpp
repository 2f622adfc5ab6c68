#include "framework/CommonControls.h"

#include "framework/Gdi.h"

namespace {

/// The controls' structures serve both for reading and for writing, so their texts are not const.
char* Unwritten(const char* text)
{
    return const_cast<char*>(text);
}

} // namespace

bool CImageList::Create(UINT bitmapId, int imageWidth, COLORREF mask)
{
    constexpr int kGrowth = 8;
    const CBitmap bitmap = CBitmap::Load(bitmapId, LR_CREATEDIBSECTION);
    m_list.Reset(bitmap ? ::ImageList_Create(imageWidth, bitmap.GetSize().cy, ILC_COLOR32 | ILC_MASK, 0, kGrowth)
                        : nullptr);
    if (m_list && ::ImageList_AddMasked(*this, bitmap, mask) < 0)
        m_list.Reset();
    return static_cast<bool>(m_list);
}

void CImageList::Draw(HDC dc, int image, CPoint at, UINT style) const
{
    ::ImageList_Draw(*this, image, dc, at.x, at.y, style);
}

void CListCtrl::SetImageList(HIMAGELIST images, int kind) const
{
    ModifyStyle(0, LVS_SHAREIMAGELISTS);
    SendMessage(LVM_SETIMAGELIST, kind, images);
}

int CListCtrl::InsertColumn(int column, const char* title, int format, int width) const
{
    const LVCOLUMN description{.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM,
                               .fmt = format,
                               .cx = width,
                               .pszText = Unwritten(title),
                               .iSubItem = column};
    return Ask(LVM_INSERTCOLUMN, column, &description);
}

int CListCtrl::InsertItem(int item, const char* text, int image, LPARAM data) const
{
    const LVITEM description{.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM,
                             .iItem = item,
                             .pszText = Unwritten(text),
                             .iImage = image,
                             .lParam = data};
    return Ask(LVM_INSERTITEM, 0, &description);
}

void CListCtrl::SetItemText(int item, int column, const char* text) const
{
    const LVITEM description{.iSubItem = column, .pszText = Unwritten(text)};
    SendMessage(LVM_SETITEMTEXT, item, &description);
}

LPARAM CListCtrl::GetItemData(int item) const
{
    LVITEM description{.mask = LVIF_PARAM, .iItem = item};
    return SendMessage(LVM_GETITEM, 0, &description) ? description.lParam : 0;
}

void CListCtrl::SetItemState(int item, UINT state, UINT mask) const
{
    const LVITEM description{.state = state, .stateMask = mask};
    SendMessage(LVM_SETITEMSTATE, item, &description);
}

void CListCtrl::SelectOnly(int item) const
{
    SetItemState(kNone, 0, LVIS_SELECTED);
    if (item < 0)
        return;
    SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EnsureVisible(item);
}

CRect CListCtrl::GetItemRect(int item, int part) const
{
    CRect rect(part, 0, 0, 0);
    return SendMessage(LVM_GETITEMRECT, item, &rect) ? rect : CRect();
}

int CListCtrl::HitTest(CPoint point) const
{
    LVHITTESTINFO hit{.pt = point};
    const int item = Ask(LVM_SUBITEMHITTEST, 0, &hit);
    return item >= 0 && item < GetItemCount() ? item : kNone;
}

void CListCtrl::SupplyText(LVITEM& item, const char* text)
{
    if (item.mask & LVIF_TEXT)
        ::lstrcpyn(item.pszText, text, item.cchTextMax);
}

int CHeaderCtrl::InsertItem(int item, const char* title, int format, int width) const
{
    const HDITEM description{.mask = HDI_TEXT | HDI_FORMAT | HDI_WIDTH,
                             .cxy = width,
                             .pszText = Unwritten(title),
                             .fmt = format | HDF_STRING};
    return Ask(HDM_INSERTITEM, item, &description);
}

int CHeaderCtrl::GetItemWidth(int item) const
{
    HDITEM description{.mask = HDI_WIDTH};
    SendMessage(HDM_GETITEM, item, &description);
    return description.cxy;
}

void CHeaderCtrl::SetItemWidth(int item, int width) const
{
    const HDITEM description{.mask = HDI_WIDTH, .cxy = width};
    SendMessage(HDM_SETITEM, item, &description);
}

int CTabCtrl::InsertItem(int item, const char* label) const
{
    const TCITEM description{.mask = TCIF_TEXT, .pszText = Unwritten(label)};
    return Ask(TCM_INSERTITEM, item, &description);
}

CRect CTabCtrl::GetDisplayArea() const
{
    CRect area = GetRectInParent();
    SendMessage(TCM_ADJUSTRECT, FALSE, &area);
    return area;
}

CSize CTabCtrl::GetSizeFor(CSize page) const
{
    CRect area(CPoint(), page);
    SendMessage(TCM_ADJUSTRECT, TRUE, &area);
    return area.Size();
}

bool CToolTipCtrl::Create(HWND window)
{
    m_toolWindow = window;
    return CreateEx({.hwndParent = window,
                     .style = static_cast<LONG>(WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX),
                     .lpszClass = TOOLTIPS_CLASS,
                     .dwExStyle = WS_EX_TOPMOST});
}

TOOLINFO CToolTipCtrl::Describe(UINT id) const
{
    // Version 5 of the controls refuses the size of the whole structure.
    return {.cbSize = TTTOOLINFOA_V2_SIZE, .uFlags = TTF_SUBCLASS, .hwnd = m_toolWindow, .uId = id};
}

void CToolTipCtrl::SetTool(UINT id, const CRect& rect, const char* text) const
{
    TOOLINFO tool = Describe(id);
    const bool exists = SendMessage(TTM_GETTOOLINFO, 0, &tool);
    tool = Describe(id);
    tool.rect = rect;
    tool.lpszText = Unwritten(text);
    SendMessage(exists ? TTM_SETTOOLINFO : TTM_ADDTOOL, 0, &tool);
}
