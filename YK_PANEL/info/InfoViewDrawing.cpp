/*
 * Paints both kinds of information pane and places the box for the description. Painting, the wait
 * line and the box all take their positions from CInfoPage, which derives them from the text
 * height of the view's font, so that they stay aligned. Directory lines are centred; selection
 * lines are indented, with their values in one column.
 */
#include "info/InfoView.h"

#include "info/InfoLines.h"
#include "listing/PanelDoc.h"
#include "obj/Registry.h"
#include "resources/InfoIds.h"

#include <algorithm>

namespace {

constexpr int kInnerMargin = 8;
constexpr int kFirstLineTop = 14;
constexpr int kIndent = 20;
// Index of the last of the 15 lines that DescribeDirectory returns. A line added or removed there
// must be matched here, or the box lands in the wrong place.
constexpr int kDescriptionLine = 14;
constexpr int kDescriptionBottomMargin = 10;
constexpr int kSeparatorLeft = 6;
constexpr int kSeparatorHeight = 2;

/// The lines of an information pane, and the pen that writes on them.
class CInfoPage {
public:
    CInfoPage(const CDC& dc, CYKView& view) : m_inner(InnerRectOf(view)), m_writer(dc, view.GetViewFont(), m_inner) {}

    const CPaneWriter& GetWriter() const { return m_writer; }

    CRect GetLine(int index) const
    {
        const int top = kFirstLineTop + index * m_writer.GetTextHeight();
        return {m_inner.left, top, m_inner.right, top + m_writer.GetTextHeight()};
    }

    bool HasRoomFor(int index) const { return GetLine(index).bottom <= m_inner.bottom; }
    CPoint GetIndented(int index) const { return GetLine(index).TopLeft() + CSize(kIndent, 0); }

private:
    static CRect InnerRectOf(const CYKView& view)
    {
        CRect inner = view.GetClientRect();
        inner.DeflateRect(kInnerMargin, kInnerMargin);
        return inner;
    }

    // Must stay before `m_writer`, whose initializer uses it; members are built in the order of
    // declaration.
    CRect m_inner;
    CPaneWriter m_writer;
};

} // namespace

bool CYkInfoView::OnEraseBackground(HDC dc)
{
    PaintFramedBackground(CDC(dc), GetClientRect());
    return true;
}

void CYkInfoView::OnDraw(CDC& dc)
{
    if (DescribesDirectory())
        DrawDirectory(dc);
    else if (GetFilePanel())
        DrawSelection(dc);
}

void CYkInfoView::DrawDirectory(CDC& dc)
{
    const CInfoPage page(dc, *this);
    const std::vector<PaneLine> lines = DescribeDirectory(GetPanelDoc().DirInfo());
    for (int index = 0; index < std::ssize(lines) && page.HasRoomFor(index); ++index) {
        const CRect line = page.GetLine(index);
        if (lines[index].empty()) {
            const int middle = line.CenterPoint().y;
            dc.FillSolidRect({kSeparatorLeft, middle, line.right + 1, middle + kSeparatorHeight},
                             AfxGetRegistry()->colors.normalText);
        } else {
            const PaneLine fitting = page.GetWriter().Fit(lines[index], line.Width());
            // Text 100 wide on a line of 184 starts 42 in. The floor of 0 keeps text that is still
            // too wide from starting left of the margin.
            const int spare = std::max(line.Width() - page.GetWriter().Measure(fitting), 0);
            page.GetWriter().Write(line.TopLeft() + CSize(spare / 2, 0), fitting);
        }
    }
}

void CYkInfoView::DrawSelection(CDC& dc)
{
    const CInfoPage page(dc, *this);
    const CPaneWriter& writer = page.GetWriter();
    const std::vector<PaneLine> lines = DescribeSelection(GetSelectionCounts());
    // The widest label, with a blank as the gap, sets the column for the values. Headings have a
    // single piece and are left out, so a long one does not push the values away.
    int labelWidth = 0;
    for (const PaneLine& line : lines) {
        if (line.size() > 1)
            labelWidth = std::max(labelWidth, writer.Measure({line.front(), PaneText::Label(" ")}));
    }
    for (int index = 0; index < std::ssize(lines) && page.HasRoomFor(index); ++index) {
        const CPoint start = page.GetIndented(index);
        const int width = page.GetLine(index).right - start.x;
        writer.Write(start, writer.Fit(lines[index], width, labelWidth), labelWidth);
    }
}

void CYkInfoView::ShowWaitLine()
{
    const CClientDC dc(*this);
    PaintFramedBackground(dc, GetClientRect());
    const CInfoPage page(dc, *this);
    page.GetWriter().Write(page.GetIndented(0), {PaneText::Label(LoadText(IDS_DIRINFO_WAIT))});
}

CRect CYkInfoView::GetDescriptionLine()
{
    const CClientDC dc(*this);
    return CInfoPage(dc, *this).GetLine(kDescriptionLine);
}

void CYkInfoView::PlaceDescription()
{
    const CString& text = GetPanelDoc().DirInfo().description;
    const CRect line = GetDescriptionLine();
    const int bottom = GetClientRect().bottom - kInnerMargin - kDescriptionBottomMargin;
    // The box needs more than one line of room. At a text height of 16 the description line ends
    // at 254, so `bottom` must exceed 270 and the pane must be over 288 high.
    if (!text.IsEmpty() && bottom - line.bottom > line.Height())
        m_description.ShowText(text, GetViewFont(), {line.left, line.bottom, line.right, bottom});
    else
        m_description.ShowWindow(SW_HIDE);
}
