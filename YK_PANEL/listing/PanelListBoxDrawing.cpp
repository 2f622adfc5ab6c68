// The items, the pane's title and its status line.

#include "listing/PanelListBox.h"

#include "frame/PaneText.h"
#include "frame/YKFrameWnd.h"
#include "listing/PanelTexts.h"
#include "obj/Registry.h"
#include "resources/PanelIds.h"
#include "util/FitPath.h"
#include "util/NumberText.h"

#include <algorithm>
#include <utility>

namespace {

constexpr char kFilterSign = '\xB0';

/// Keeps a text off the line to its left. A name has its blank for that.
constexpr int kTextInset = 4;

// The bar before the name of a hidden or system object, from the cell's left edge.
constexpr int kHiddenBarLeft = 2;
constexpr int kHiddenBarRight = 4;

int TextInset(int column)
{
    return column == kNameColumn ? 0 : kTextInset;
}

bool Fits(const CDC& dc, const CString& text, int width)
{
    return dc.GetTextExtent(CString(text).TrimRight()).cx <= width;
}

/// A number that has lost some of its digits would be read as another, so a size that does not fit is written in
/// units, as exactly as the cell allows.
CString FittingSizeText(const CDC& dc, const CString& digits, uint64_t bytes, int width)
{
    if (Fits(dc, digits, width))
        return digits;
    const std::vector<CString> texts = SizeUnitTexts(bytes);
    const auto fitting = std::ranges::find_if(texts, [&](const CString& text) { return Fits(dc, text, width); });
    return fitting == texts.end() ? texts.back() : *fitting;
}

COLORREF TextColor(bool underCursor, bool marked)
{
    const ColorSettings& colors = AfxGetRegistry()->colors;
    if (marked)
        return underCursor ? colors.invertedMarkedText : colors.markedText;
    return underCursor ? colors.invertedText : colors.normalText;
}

} // namespace

void CPanelListBox::ApplyViewFont()
{
    const CClientDC dc(*this);
    const ScopedSelection font = dc.Select(m_view.GetViewFont());
    SetFont(m_view.GetViewFont());
    SetItemHeight(0, dc.GetTextMetrics().tmHeight);
    FitColumnsToFont(dc);
    Invalidate();
}

/// The stored widths may be those of a smaller font, which would cut off a time's minutes; after a change of font the
/// columns follow it both ways.
void CPanelListBox::FitColumnsToFont(const CDC& dc)
{
    if (m_kind != ID_PANEL_FILEPANEL)
        return;
    const auto widest = [&](const std::vector<CString>& texts) {
        LONG width = 0;
        for (const CString& text : texts)
            width = std::max(width, dc.GetTextExtent(text).cx);
        return static_cast<int>(width);
    };
    // A size has its blank; a longer one than this is written in units. The other texts keep off both lines.
    const std::vector<CString> sizes = {LoadText(IDS_LABEL_DIRECTORY), LoadText(IDS_LABEL_PARENT),
                                        CByteString(999'999'999, 0) + ' '};
    const std::pair<PanelColumn, int> needs[] = {
        {kSizeColumn, kTextInset + widest(sizes)},
        {kTimeColumn, 2 * kTextInset + widest(WidestDateTexts())},
        {kAttributesColumn, 2 * kTextInset + widest({AttributeLetters(~DWORD{0})})},
    };
    for (const auto& [column, textWidth] : needs)
        FitColumnFor(column, textWidth, std::exchange(m_fontTextWidths[column], textWidth));
}

void CPanelListBox::RedrawItem(int index) const
{
    if (index != kNone)
        InvalidateRect(GetItemRect(index), false);
}

void CPanelListBox::SetDrawItems(bool draw)
{
    if (draw && !m_drawItems)
        Invalidate();
    m_drawItems = draw;
}

void CPanelListBox::DrawItem(const DRAWITEMSTRUCT& item)
{
    const int row = static_cast<int>(item.itemID);
    if (m_listing.GetNode(row) && m_drawItems && item.itemAction != ODA_FOCUS)
        DrawLine(CDC(item.hDC), item.rcItem, row, (item.itemState & ODS_SELECTED) && IsPaneActive());
}

void CPanelListBox::DrawLine(const CDC& dc, const CRect& line, int row, bool underCursor) const
{
    const ColorSettings& colors = AfxGetRegistry()->colors;
    const ScopedSavedDC saved = dc.Save();
    const ScopedSelection font = dc.Select(m_view.GetViewFont());
    dc.SetBkMode(TRANSPARENT);
    dc.SetBkColor(underCursor ? colors.invertedBackground : colors.normalBackground);
    dc.SetTextColor(TextColor(underCursor, m_listing.IsMarked(row)));
    for (int column = 0; column < GetColumnCount(); ++column)
        DrawCell(dc, GetCellRect(line, column), *m_listing.GetNode(row)->Object(), column);
}

void CPanelListBox::DrawCell(const CDC& dc, const CRect& cell, CUnknownObject& object, int column) const
{
    CString text = GetCellText(object, column);
    int left = cell.left + TextInset(column);
    if (column == kSizeColumn && IsFilePanel() && object.IsFile()) {
        text = FittingSizeText(dc, text, object.GetSize(), cell.Width());
        left = std::max(cell.left, cell.right - dc.GetTextExtent(text).cx);
    } else if (column == kNameColumn) {
        text = CutToFit(dc, text, cell.Width());
    }
    dc.ExtTextOut(left, cell.top, ETO_CLIPPED | ETO_OPAQUE, cell, text);

    if (column == kNameColumn && (object.GetAttribute() & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM))) {
        const CRect bar(cell.left + kHiddenBarLeft, cell.top, cell.left + kHiddenBarRight, cell.bottom);
        dc.FillRect(bar, CBrush(GetTextColor(dc)));
    }
}

CString CPanelListBox::GetCellText(CUnknownObject& object, int column) const
{
    switch (column) {
    case kNameColumn:
        return NameCellText(object);
    case kSizeColumn:
        return IsFilePanel() ? SizeCellText(object) : FolderCellText(object);
    case kTimeColumn:
        return TimeCellText(object);
    default:
        return AttributesCellText(object);
    }
}

int CPanelListBox::GetNeededWidth(int column) const
{
    const CClientDC dc(*this);
    const ScopedSelection font = dc.Select(m_view.GetViewFont());
    const CRect client = GetClientRect();
    LONG needed = 0;
    for (int row = GetTopIndex(); m_listing.GetNode(row) && CRect().IntersectRect(client, GetItemRect(row)); ++row)
        needed = std::max(needed, dc.GetTextExtent(GetCellText(*m_listing.GetNode(row)->Object(), column)).cx);
    return TextInset(column) + needed;
}

void CPanelListBox::UpdateTitle() const
{
    CString title;
    if (!IsFilePanel())
        title = LoadText(m_kind == ID_PANEL_SELECTION ? IDS_TITLE_SELECTION : IDS_TITLE_RESULTS);
    else if (m_directory)
        title = ToUpper(DirectoryPath(*m_directory));

    if (m_setup.useFilter) {
        const CString& name = m_setup.filter.GetName();
        title += kFilterSign + (name.IsEmpty() ? LoadText(IDS_TITLE_UNNAMED_FILTER) : name);
    }
    if (const CYKFrameWnd* frame = m_view.GetPaneFrame())
        FitPathInWindow(title, frame);
}

void CPanelListBox::UpdateStatusLine() const
{
    const CYkPathNode* current = GetNodeUnderCursor();
    if (m_listing.HasMarks())
        m_view.SetPrompt(MarksSummary(CountSelectedItems(CountDepth::Sizes).marked));
    else
        m_view.SetPrompt(current ? ObjectSummary(*current->Object()) : CString());
}
