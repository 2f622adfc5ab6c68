#pragma once

#include "framework/Controls.h"
#include "framework/Handle.h"

/// An owned image list; it converts to the handle, which is null until `Create` has succeeded.
class FRAMEWORK_API CImageList {
public:
    /// Cuts a bitmap resource into images of one width, in which one colour is transparent.
    bool Create(UINT bitmapId, int imageWidth, COLORREF mask);

    operator HIMAGELIST() const { return m_list.Get(); }

    void Draw(HDC dc, int image, CPoint at, UINT style = ILD_TRANSPARENT) const;

private:
    UniqueImageList m_list;
};

/// A list view.
class FRAMEWORK_API CListCtrl : public CControl {
public:
    CListCtrl() : CControl(WC_LISTVIEW) {}

    /// The list stays its owner's; the control never destroys it.
    void SetImageList(HIMAGELIST images, int kind = LVSIL_SMALL) const;
    void SetExtendedStyle(DWORD style) const { SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, style); }

    int InsertColumn(int column, const char* title, int format, int width) const;
    int GetColumnWidth(int column) const { return Ask(LVM_GETCOLUMNWIDTH, column); }
    void SetColumnWidth(int column, int width) const { SendMessage(LVM_SETCOLUMNWIDTH, column, width); }

    /// Answers the new item's index, or `kNone`. Text and image may be LPSTR_TEXTCALLBACK and I_IMAGECALLBACK.
    int InsertItem(int item, const char* text, int image = 0, LPARAM data = 0) const;
    void DeleteItem(int item) const { SendMessage(LVM_DELETEITEM, item); }
    void DeleteAllItems() const { SendMessage(LVM_DELETEALLITEMS); }
    int GetItemCount() const { return Ask(LVM_GETITEMCOUNT); }

    void SetItemText(int item, int column, const char* text) const;
    /// Zero for an index that has no item.
    LPARAM GetItemData(int item) const;
    UINT GetItemState(int item, UINT mask) const { return Ask(LVM_GETITEMSTATE, item, mask); }
    /// An item of -1 means every item.
    void SetItemState(int item, UINT state, UINT mask) const;

    int GetNextItem(int after, UINT flags) const { return Ask(LVM_GETNEXTITEM, after, flags); }
    int GetFirstSelected() const { return GetNextItem(kNone, LVNI_SELECTED); }
    /// Makes an item the only selected one, gives it the focus and scrolls it into view.
    void SelectOnly(int item) const;
    void EnsureVisible(int item) const { SendMessage(LVM_ENSUREVISIBLE, item); }
    int GetTopIndex() const { return Ask(LVM_GETTOPINDEX); }

    CRect GetItemRect(int item, int part = LVIR_BOUNDS) const;
    /// The item whose row, in any column, is under a point of the client area, or `kNone`.
    int HitTest(CPoint point) const;
    /// Starts editing an item's label and answers the edit control.
    WindowRef EditLabel(int item) const { return reinterpret_cast<HWND>(SendMessage(LVM_EDITLABEL, item)); }

    /// Answers an LVN_GETDISPINFO that asks for a text, as far as the control's buffer allows.
    static void SupplyText(LVITEM& item, const char* text);
};

/// A row of column titles.
class FRAMEWORK_API CHeaderCtrl : public CControl {
public:
    CHeaderCtrl() : CControl(WC_HEADER) {}

    int InsertItem(int item, const char* title, int format, int width) const;
    int GetItemCount() const { return Ask(HDM_GETITEMCOUNT); }
    int GetItemWidth(int item) const;
    void SetItemWidth(int item, int width) const;
};

/// The up and down arrows beside a number.
class FRAMEWORK_API CSpinButtonCtrl : public CControl {
public:
    CSpinButtonCtrl() : CControl(UPDOWN_CLASS) {}

    void SetBuddy(HWND buddy) const { SendMessage(UDM_SETBUDDY, buddy); }
    void SetRange(int lower, int upper) const { SendMessage(UDM_SETRANGE32, lower, upper); }
};

/// A row of tabs.
class FRAMEWORK_API CTabCtrl : public CControl {
public:
    CTabCtrl() : CControl(WC_TABCONTROL) {}

    int InsertItem(int item, const char* label) const;
    int GetCurSel() const { return Ask(TCM_GETCURSEL); }
    void SetCurSel(int item) const { SendMessage(TCM_SETCURSEL, item); }
    /// Where pages go, in the parent's client coordinates.
    CRect GetDisplayArea() const;
    /// The size that the control needs around pages of a given size.
    CSize GetSizeFor(CSize page) const;
};

/// The tool tips of rectangles within one window. It watches that window's mouse messages by itself.
class FRAMEWORK_API CToolTipCtrl : public CWnd {
public:
    bool Create(HWND window);

    /// Adds a tool, or gives the one with this id a new rectangle and text.
    void SetTool(UINT id, const CRect& rect, const char* text) const;

private:
    TOOLINFO Describe(UINT id) const;

    HWND m_toolWindow = nullptr;
};
