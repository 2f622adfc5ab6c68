#pragma once

#include "framework/Wnd.h"

/// A control of one of the system's window classes. It is made by `Create`, or bound to a dialog's by `DDX_Control`.
class FRAMEWORK_API CControl : public CWnd {
public:
    /// The index that stands for no item.
    static constexpr int kNone = -1;

    bool Create(DWORD style, const CRect& rect, HWND parent, UINT id, DWORD exStyle = 0);
    bool Create(const char* text, DWORD style, const CRect& rect, HWND parent, UINT id, DWORD exStyle = 0);

protected:
    explicit CControl(const char* className) : m_className(className) {}

    const MessageMap& GetMessageMap() const override;

    /// Paints an owner-drawn control, or one item of it. In an empty list only the focus is drawn, with `itemID` -1.
    virtual void DrawItem(const DRAWITEMSTRUCT&) {}
    /// May change the height of an owner-drawn item.
    virtual void MeasureItem(MEASUREITEMSTRUCT&) {}

    /// Sends a message that answers an index, a count or a size.
    template <class W = WPARAM, class L = LPARAM>
    int Ask(UINT message, W wParam = 0, L lParam = 0) const
    {
        return static_cast<int>(SendMessage(message, wParam, lParam));
    }

private:
    const char* m_className;
};

/// A push button, check box or radio button.
class FRAMEWORK_API CButton : public CControl {
public:
    CButton() : CControl(WC_BUTTON) {}
};

/// The characters from `start` up to, and not including, `end`.
struct TextRange {
    int start = 0;
    int end = 0;
};

/// A text field.
class FRAMEWORK_API CEdit : public CControl {
public:
    CEdit() : CControl(WC_EDIT) {}

    TextRange GetSel() const;
    /// An end of -1 is the end of the text.
    void SetSel(int start, int end) const { SendMessage(EM_SETSEL, start, end); }
    void LimitText(int characters) const { SendMessage(EM_LIMITTEXT, characters); }
    bool GetModify() const { return SendMessage(EM_GETMODIFY); }
    void SetModify(bool modified = true) const { SendMessage(EM_SETMODIFY, modified); }
};

/// What list boxes and combo boxes have in common: items with a text and a value, and a current one.
class FRAMEWORK_API CItemControl : public CControl {
public:
    int GetCount() const { return Ask(m_messages.getCount); }
    int GetCurSel() const { return Ask(m_messages.getCurSel); }
    void SetCurSel(int index) const { SendMessage(m_messages.setCurSel, index); }

    // These answer the new item's index, which is negative when there is no room. An index of -1 is the end.
    int AddString(const char* text) const { return Ask(m_messages.addString, 0, text); }
    int InsertString(int index, const char* text) const { return Ask(m_messages.insertString, index, text); }
    /// For an owner-drawn control that keeps no strings: the item is the pointer.
    int InsertPointer(int index, const void* item) const { return Ask(m_messages.insertString, index, item); }

    void DeleteString(int index) const { SendMessage(m_messages.deleteString, index); }
    void ResetContent() const { SendMessage(m_messages.resetContent); }

    // These search on from the item after `after`, round the end, ignoring case, and answer `kNone` if in vain.
    int FindString(int after, const char* start) const { return Ask(m_messages.findString, after, start); }
    int FindStringExact(int after, const char* text) const { return Ask(m_messages.findStringExact, after, text); }

    /// Empty for an index that has no item.
    CString GetText(int index) const;
    /// Zero for an index that has no item.
    LPARAM GetItemData(int index) const;
    void SetItemData(int index, LPARAM data) const { SendMessage(m_messages.setItemData, index, data); }
    void SetItemDataPtr(int index, const void* data) const { SendMessage(m_messages.setItemData, index, data); }

    template <class T>
    T* GetItemDataPtr(int index) const
    {
        return reinterpret_cast<T*>(GetItemData(index));
    }

    int GetItemHeight(int index = 0) const { return Ask(m_messages.getItemHeight, index); }
    void SetItemHeight(int index, int height) const { SendMessage(m_messages.setItemHeight, index, height); }

protected:
    /// The two classes do the same things under different message numbers.
    struct Messages {
        UINT getCount, getCurSel, setCurSel, addString, insertString, deleteString, resetContent, findString,
            findStringExact, getText, getTextLength, getItemData, setItemData, getItemHeight, setItemHeight;
    };

    CItemControl(const char* className, const Messages& messages) : CControl(className), m_messages(messages) {}

    /// A dialog's control of fixed item height asked for that height before it had an object; this asks again.
    void Remeasure(UINT controlType, int index);

private:
    const Messages& m_messages;
};

/// A list box.
class FRAMEWORK_API CListBox : public CItemControl {
public:
    CListBox();

    int GetTopIndex() const { return Ask(LB_GETTOPINDEX); }
    void SetTopIndex(int index) const { SendMessage(LB_SETTOPINDEX, index); }
    void SetCaretIndex(int index) const { SendMessage(LB_SETCARETINDEX, index); }
    bool GetSel(int index) const { return Ask(LB_GETSEL, index) > 0; }
    /// In a list of multiple selection; -1 means every item.
    void SetSel(int index, bool selected = true) const { SendMessage(LB_SETSEL, selected, index); }

    CRect GetItemRect(int index) const;
    /// The item under a point of the client area, or `kNone`.
    int ItemFromPoint(CPoint point) const;
    void SetColumnWidth(int width) const { SendMessage(LB_SETCOLUMNWIDTH, width); }
    void SetHorizontalExtent(int width) const { SendMessage(LB_SETHORIZONTALEXTENT, width); }

protected:
    void OnSubclassed() override;

private:
    static const Messages kMessages;
};

/// A combo box.
class FRAMEWORK_API CComboBox : public CItemControl {
public:
    /// The index that stands for the selection field, in item heights.
    static constexpr int kField = -1;

    CComboBox();

    void LimitText(int characters) const { SendMessage(CB_LIMITTEXT, characters); }
    void SetEditSel(int start, int end) const { SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(start, end)); }

protected:
    void OnSubclassed() override;

private:
    static const Messages kMessages;
};
