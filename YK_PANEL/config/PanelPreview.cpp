/*
 * Draws a sample file panel above a command line in the font and colours being chosen, and reports
 * which colour item was clicked. Arrange measures the texts and turns them into fields, each with
 * a rectangle for its text and one for the gap after it. Painting, hit testing and tooltips all
 * work from these fields, so they agree on where an item lies. Create calls Arrange once; after a
 * change of font it must run again, while new colours need only a repaint.
 */
#include "config/PanelPreview.h"

#include "framework/MessageMap.h"
#include "framework/Resource.h"

#include <algorithm>

namespace {

constexpr int kCommandHeight = 17;
constexpr int kEdge = 2;
constexpr int kCommandCharacterHeight = 8;
constexpr std::string_view kPrompt = "C:\\>";

/// Where each field of a line ends, in average characters.
constexpr std::array kTabStops = {24, 32, 48, 1000};

// Each field has two tools, for its text and its gap.
constexpr UINT kFirstLineTool = 1;
// The ten lines of four fields take tools 1 to 80, so the numbers of the command line must stay
// above that.
constexpr UINT kFirstCommandTool = 97;
constexpr UINT kToolsPerField = 2;

// One line of the sample. A line that names no items is painted as plain text on the plain
// background.
struct SampleLine {
    std::array<std::string_view, kTabStops.size()> fields;
    ColorItem textItem = ColorItem::Text;
    ColorItem backgroundItem = ColorItem::Background;
};

constexpr SampleLine kSampleLines[] = {
    {{"autoexec.bat", "342", "04\\10\\95", "ra"}},
    {{"autoexec.bak", "237", "07\\10\\95", "r"}, ColorItem::CursorText, ColorItem::CursorBar},
    {{"config.sys", "142", "06\\11\\95", "r"}, ColorItem::MarkedText},
    {{"config.dos", "146", "07\\10\\95", "ra"}, ColorItem::MarkedCursorText, ColorItem::CursorBar},
    {{"command.com", "44355", "07\\10\\95", "r"}},
    {{"netlog.dat", "645", "07\\10\\95", "s"}},
    {{"readme.txt", "540", "07\\10\\95", "r"}},
    {{"copyres.bat", "200", "07\\10\\95", "r"}},
    {{"autoexec.sc0", "200", "07\\10\\95", "r"}},
    {{"config.bak", "250", "07\\10\\95", "r"}},
};

CFont CommandFont()
{
    // Negative, so that it is the height of the characters and not of their cell.
    LOGFONT font{.lfHeight = -kCommandCharacterHeight};
    lstrcpyn(font.lfFaceName, LoadText(IDS_PREVIEW_COMMAND_FACE), sizeof font.lfFaceName);
    return CFont(font);
}

} // namespace

CPanelPreview::CPanelPreview(const LOGFONT& font, const ColorSettings& colors, std::function<void(ColorItem)> onClick)
    : m_font(font), m_colors(colors), m_onClick(std::move(onClick))
{
}

const MessageMap& CPanelPreview::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CPanelPreview>(CWnd::GetMessageMap())
                                      .On<WM_PAINT>(&CPanelPreview::OnPaint)
                                      .On<WM_LBUTTONDOWN>(&CPanelPreview::OnLButtonDown);
    return map;
}

bool CPanelPreview::Create(const CRect& rect, HWND parent, UINT id)
{
    const HCURSOR hand =
        LoadCursor(AfxFindResourceHandle(IDC_POINTING_HAND, RT_GROUP_CURSOR), MAKEINTRESOURCE(IDC_POINTING_HAND));
    if (!CWnd::Create(AfxRegisterWndClass(0, hand), "", WS_CHILD | WS_VISIBLE, rect, parent, id))
        return false;
    // Before Arrange, which registers its tools with this control.
    m_toolTips.Create(*this);
    Arrange();
    return true;
}

CRect CPanelPreview::GetPanelArea() const
{
    CRect area = GetClientRect();
    // The extra 1 leaves a row of pixels between the frames. In a client area 100 high the panel's
    // frame ends at 82 and the command line's starts at 83.
    area.bottom -= kCommandHeight + 1;
    area.DeflateRect(kEdge, kEdge);
    return area;
}

CRect CPanelPreview::GetCommandArea() const
{
    CRect area = GetClientRect();
    area.top = area.bottom - kCommandHeight;
    area.DeflateRect(kEdge, kEdge);
    return area;
}

void CPanelPreview::Arrange()
{
    const CClientDC dc(*this);
    ArrangeLines(dc);
    ArrangeCommandLine(dc);

    for (size_t index = 0; index < m_fields.size(); ++index)
        SetTools(m_fields[index], GetPanelArea(), kFirstLineTool + index * kToolsPerField);
    SetTools(m_prompt, GetCommandArea(), kFirstCommandTool);
    Invalidate();
}

void CPanelPreview::ArrangeLines(const CDC& dc)
{
    // Declared before the selection, so that the font is deselected before it is deleted.
    const CFont font(m_font);
    const ScopedSelection selection = dc.Select(font);
    const TEXTMETRIC metrics = dc.GetTextMetrics();
    const CRect area = GetPanelArea();

    m_fields.clear();
    int top = area.top;
    for (const SampleLine& line : kSampleLines) {
        const int bottom = top + metrics.tmHeight;
        int left = area.left;
        for (size_t column = 0; column < kTabStops.size(); ++column) {
            const int textEnd = left + dc.GetTextExtent(line.fields[column]).cx;
            // With an average width of 6 and the area starting at 2, the first column ends at 2 +
            // 24 * 6 = 146. A text that is longer pushes the next field to the right and has an
            // empty gap. The last stop lies far to the right, so that the line's background fills
            // the width.
            const int gapEnd = std::max<int>(textEnd, area.left + kTabStops[column] * metrics.tmAveCharWidth);
            m_fields.push_back({line.fields[column], CRect(left, top, textEnd, bottom),
                                CRect(textEnd, top, gapEnd, bottom), line.textItem, line.backgroundItem});
            left = gapEnd;
        }
        top = bottom;
    }
}

void CPanelPreview::ArrangeCommandLine(const CDC& dc)
{
    const CFont font = CommandFont();
    const ScopedSelection selection = dc.Select(font);
    const CRect area = GetCommandArea();
    m_prompt = {kPrompt, area, area, ColorItem::CommandText, ColorItem::CommandBackground};
    m_prompt.textRect.right = m_prompt.gapRect.left = area.left + dc.GetTextExtent(kPrompt).cx;
}

void CPanelPreview::SetTools(const Field& field, const CRect& area, UINT firstTool) const
{
    const auto setTool = [&](UINT tool, const CRect& rect, ColorItem item) {
        CRect visible;
        // Cut to the area, since the last gap of a line can run past its right edge and a large
        // font can push lines past its bottom.
        visible.IntersectRect(rect, area);
        m_toolTips.SetTool(tool, visible, LoadText(InfoOf(item).nameId));
    };
    setTool(firstTool, field.textRect, field.textItem);
    setTool(firstTool + 1, field.gapRect, field.backgroundItem);
}

std::optional<ColorItem> CPanelPreview::HitTest(CPoint point) const
{
    if (GetCommandArea().PtInRect(point))
        return m_prompt.textRect.PtInRect(point) ? m_prompt.textItem : m_prompt.backgroundItem;
    if (!GetPanelArea().PtInRect(point))
        return std::nullopt;

    // What lies below the sample counts as its first line.
    if (point.y >= m_fields.back().textRect.bottom)
        point.y = m_fields.front().textRect.top;
    // The x of a point below the sample is kept, so it still falls on a text or a gap of the first
    // line.
    for (const Field& field : m_fields) {
        if (field.textRect.PtInRect(point))
            return field.textItem;
        if (field.gapRect.PtInRect(point))
            return field.backgroundItem;
    }
    return std::nullopt;
}

void CPanelPreview::OnLButtonDown(UINT, CPoint point)
{
    if (const auto item = HitTest(point))
        m_onClick(*item);
}

void CPanelPreview::OnPaint()
{
    const CPaintDC dc(*this);
    dc.FillRect(GetClientRect(), GetSysColorBrush(COLOR_BTNFACE));
    PaintArea(dc, GetPanelArea(), CFont(m_font), ColorItem::Background, m_fields);
    PaintArea(dc, GetCommandArea(), CommandFont(), ColorItem::CommandBackground, {&m_prompt, 1});
}

void CPanelPreview::PaintArea(const CDC& dc, CRect area, HFONT font, ColorItem background,
                              std::span<const Field> fields) const
{
    CRect frame = area;
    // Takes back the deflation of the area, so that the edge surrounds it and stays clear of the
    // text.
    frame.InflateRect(kEdge, kEdge);
    dc.DrawEdge(frame, EDGE_SUNKEN, BF_RECT);

    // Undoes the clipping and the colours at the end. Otherwise the command line, painted next on
    // the same device context, would be clipped to the panel.
    const ScopedSavedDC saved = dc.Save();
    const ScopedSelection selection = dc.Select(font);
    dc.IntersectClipRect(area);
    // Covers what lies below the last line.
    dc.FillSolidRect(area, m_colors.*InfoOf(background).setting);
    for (const Field& field : fields) {
        dc.SetTextColor(m_colors.*InfoOf(field.textItem).setting);
        dc.SetBkColor(m_colors.*InfoOf(field.backgroundItem).setting);
        // One opaque call paints the text and the gap's background together.
        const CRect whole(field.textRect.TopLeft(), field.gapRect.BottomRight());
        dc.ExtTextOut(whole.left, whole.top, ETO_OPAQUE, whole, field.text);
    }
}
