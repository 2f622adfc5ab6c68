/*
 * Paints one line of the tree at a time from the node alone: its depth gives the horizontal
 * position, and its links to parent and children decide which connectors, box and icon appear.
 * Colours, brush and pen come from `LoadColors`, which has to run before the first `DrawItem`.
 * Connectors are drawn ahead of the images, so that box and icon lie on top of the lines.
 */
#include "tree/TreeDrawInfo.h"

#include "obj/Registry.h"
#include "resources/TreeIds.h"

#include <algorithm>

namespace {

constexpr COLORREF kMask = RGB(255, 255, 255);
constexpr COLORREF kDialogLines = RGB(0, 0, 0);
constexpr COLORREF kDialogInactiveSelection = RGB(255, 0, 0);

constexpr int kIconWidth = 16;
constexpr int kIconHalfHeight = 6;
constexpr int kBoxSize = 9;
constexpr int kMinItemHeight = 13;
constexpr int kTextPadding = 4;
constexpr int kRootX = 4;

// From the x of a node's level, at which its box starts.
constexpr int kLineOffset = 4;
constexpr int kIndent = 26;
// This step makes a node's lower line meet those of its children: the root at 4 has its line at 4
// + 26 = 30, and a child's level starts at 4 + 22 = 26, with its line at 26 + 4 = 30.
constexpr int kLevelStep = kIndent - kLineOffset;
constexpr int kIconOffset = kIndent - kIconWidth / 2;
constexpr int kTextOffset = kIconOffset + kBoxSize + kIconWidth;

// In both image lists.
constexpr int kCollapsedImage = 0;
constexpr int kExpandedImage = 1;

int LevelX(const CTreeNode& node)
{
    return node.GetParent() ? LevelX(*node.GetParent()) + kLevelStep : kRootX;
}

void DrawVertical(const CDC& dc, int x, int from, int to)
{
    dc.MoveTo(x, from);
    dc.LineTo(x, to);
}

} // namespace

CTreeDrawInfo::CTreeDrawInfo(TreeMode mode) : m_mode(mode)
{
    m_folders.Create(IDB_TREE_FOLDERS, kIconWidth, kMask);
    m_boxes.Create(IDB_TREE_BOXES, kBoxSize, kMask);
}

void CTreeDrawInfo::LoadColors()
{
    if (m_mode == TreeMode::Pane) {
        const CRegistry& settings = *AfxGetRegistry();
        m_font = CFont(settings.fonts.panel);
        m_background = settings.colors.normalBackground;
        m_text = settings.colors.normalText;
        m_inactiveSelection = settings.colors.markedText;
    } else {
        m_background = GetSysColor(COLOR_WINDOW);
        m_text = GetSysColor(COLOR_WINDOWTEXT);
        m_inactiveSelection = kDialogInactiveSelection;
    }
    m_brush = CBrush(m_background);
    m_pen = CPen(PS_SOLID, 0, m_mode == TreeMode::Pane ? m_text : kDialogLines);
}

// Measures with the list's own font, which therefore has to be set first. Text 16 pixels high
// gives 20, text 8 high the minimum of 13.
int CTreeDrawInfo::MeasureItem(WindowRef list)
{
    const CClientDC dc(list);
    const auto font = dc.Select(list.GetFont());
    return std::max<int>(dc.GetTextExtent("L").cy + kTextPadding, kMinItemHeight);
}

void CTreeDrawInfo::DrawItem(const CDC& dc, const CRect& item, const CTreeNode& node, Selection selection) const
{
    const auto saved = dc.Save();
    const int levelX = LevelX(node);
    dc.FillRect(item, m_brush);
    DrawConnectors(dc, item, node, levelX);
    DrawImages(dc, node, levelX, item.top + item.Height() / 2);

    // The inverted colours fill only the box of the text, as the rest of the line already has the
    // plain brush.
    const bool inverted = selection == Selection::Focused;
    dc.SetTextColor(inverted ? m_background : selection == Selection::Inactive ? m_inactiveSelection : m_text);
    dc.SetBkColor(inverted ? m_text : m_background);
    dc.SetBkMode(OPAQUE);
    // Without DT_NOPREFIX an ampersand in a directory's name would vanish and underline the next
    // letter.
    dc.DrawText(node.GetName(), CRect(levelX + kTextOffset, item.top, item.right, item.bottom),
                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void CTreeDrawInfo::DrawConnectors(const CDC& dc, const CRect& item, const CTreeNode& node, int levelX) const
{
    const auto pen = dc.Select(m_pen);
    const int middle = item.top + item.Height() / 2;
    int x = levelX + kLineOffset;
    dc.MoveTo(x, middle);
    dc.LineTo(levelX + kIndent, middle);
    if (node.GetParent())
        DrawVertical(dc, x, item.top, node.IsLastChild() ? middle : item.bottom);
    if (node.IsExpanded() && !node.GetChildren().empty())
        DrawVertical(dc, levelX + kIndent, middle, item.bottom);

    // The lines of branches that go on further down.
    for (const CTreeNode* ancestor = node.GetParent(); ancestor; ancestor = ancestor->GetParent()) {
        // Each step left lands on the line of one ancestor: for a node whose level is at 48, x
        // goes from 52 to 30 and then to 8. The root counts as a last child, so nothing is drawn
        // at 8.
        x -= kLevelStep;
        if (!ancestor->IsLastChild())
            DrawVertical(dc, x, item.top, item.bottom);
    }
}

void CTreeDrawInfo::DrawImages(const CDC& dc, const CTreeNode& node, int levelX, int middle) const
{
    const int image = node.IsExpanded() ? kExpandedImage : kCollapsedImage;
    if (!node.GetChildren().empty())
        m_boxes.Draw(dc, image, CPoint(levelX, middle - kBoxSize / 2), ILD_NORMAL);

    const int x = levelX + kIconOffset;
    if (node.GetParent()) {
        // Only the root shows a drive's icon; without a drive or its image list the place stays
        // empty.
        m_folders.Draw(dc, image, CPoint(x, middle - kIconHalfHeight));
    } else if (m_drive && m_drive->GetImages()) {
        const int top = middle - GetSystemMetrics(SM_CYSMICON) / 2;
        ImageList_Draw(m_drive->GetImages(), m_drive->GetIcon(), dc, x, top, ILD_TRANSPARENT);
    }
}
