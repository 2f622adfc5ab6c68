#pragma once

#include "PanelApi.h"
#include "framework/CommonControls.h"

#include <vector>

class CHeaderListBox;

/// The column titles of a CHeaderListBox, to which it reports what the user does with them.
class YK_PANEL_API CPanelHeaderCtrl : public CHeaderCtrl {
public:
    explicit CPanelHeaderCtrl(CHeaderListBox& owner) : m_owner(owner) {}

protected:
    const MessageMap& GetMessageMap() const override;

private:
    void OnItemChanged(NMHEADER& change);
    void OnDividerDoubleClick(NMHEADER& click);
    void OnItemClick(NMHEADER& click);

    CHeaderListBox& m_owner;
};

/// An owner-drawn list box in the panel colours, under a row of column titles, with a line after each column. With
/// LBS_MULTICOLUMN it has one column, which is repeated across its width.
class YK_PANEL_API CHeaderListBox : public CListBox {
public:
    static constexpr int kMinColumnWidth = 20;

    /// Shares a rectangle of the parent between the titles and the list.
    void Layout(const CRect& area);

    const CPanelHeaderCtrl& GetHeader() const { return m_header; }
    /// A repeated column counts once.
    int GetColumnCount() const { return static_cast<int>(m_widths.size()); }
    int GetColumnWidth(int column) const { return m_widths[column]; }

protected:
    const MessageMap& GetMessageMap() const override;

    bool Create(DWORD style, HWND parent, UINT id);
    void AddColumn(UINT titleId, int width);
    /// Fits a column to texts of `textWidth`. When they were `previousTextWidth` wide (in another font), the column
    /// keeps the room that it had beyond them, and so narrows as well as widens; else only one too narrow changes.
    void FitColumnFor(int column, int textWidth, int previousTextWidth = 0);
    /// The part of an item's rectangle that lies between the lines on either side of a column.
    CRect GetCellRect(const CRect& item, int column) const;

    /// A click on the title of a column; each title of a brief panel is the name column's.
    virtual void OnTitleClick(int column) = 0;
    /// The width of the widest text that is in view in a column.
    virtual int GetNeededWidth(int column) const = 0;

private:
    friend CPanelHeaderCtrl;

    bool IsMultiColumn() const { return GetStyle() & LBS_MULTICOLUMN; }
    int ColumnOfTitle(int title) const { return IsMultiColumn() ? 0 : title; }
    int GetScrollOffset() const;
    void ResizeColumn(int column, int width);
    void FitColumn(int column);
    void ApplyWidths();
    void SetBriefColumns();
    void PlaceHeader();
    bool OnEraseBackground(HDC target);

    CPanelHeaderCtrl m_header{*this};
    CRect m_headerArea;
    CString m_lastTitle;
    std::vector<int> m_widths;
    bool m_applyingWidths = false;
};
