// Link mode, in which the timer polls the cable link.

#include "frame/MainWnd.h"

#include "frame/YKView.h"
#include "main/ColumnCommands.h"
#include "obj/Link.h"
#include "obj/PathNode.h"

namespace {

/// Null unless the cell has a visible pane that shows a node.
const CYkPathNode* NodeShownIn(const CYKPaneInfo& cell)
{
    const CYKFrameWnd* frame = cell.IsVisible() ? cell.GetFrame() : nullptr;
    auto* view = frame ? dynamic_cast<CYKView*>(frame->GetActiveView()) : nullptr;
    return view ? view->GetPanelNode() : nullptr;
}

/// A pane that shows the other PC falls back to its own directory when it rereads. The link has the active pane
/// reread; the other one would go on showing what the other PC had.
void RereadPanesOfTheOtherPc(const CPaneGrid& grid)
{
    for (const int column : {kLeftColumn, kRightColumn}) {
        const CYKPaneInfo& top = grid.At(column, kTopRow);
        if (const CYkPathNode* node = NodeShownIn(top); node && node->IsClient())
            top.GetFrame()->PostCommand(ID_PANEL_REREAD);
    }
}

} // namespace

void CYKMainWnd::ToggleTimer()
{
    m_linkMode = !m_linkMode;
    if (m_linkMode)
        return PollLink();
    GetTheLink()->CloseLink(&m_statusBar, CYKMainStatusBar::kLinkPane);
    if (std::exchange(m_linkState, false))
        RereadPanesOfTheOtherPc(m_grid);
}

void CYKMainWnd::PollLink()
{
    const bool wasUp = std::exchange(m_linkState, GetTheLink()->CheckLink(&m_statusBar, CYKMainStatusBar::kLinkPane));
    if (wasUp && !m_linkState)
        RereadPanesOfTheOtherPc(m_grid);
}

void CYKMainWnd::OnUpdateLink(CCmdUI& ui)
{
    ui.SetCheck(m_linkMode);
}

void CYKMainWnd::OnUpdateColumnRemote(CCmdUI& ui)
{
    const int column = LookUp(kColumnCommands, ui.Id()).column;
    const CYkPathNode* own = NodeShownIn(m_grid.At(column, kTopRow));
    const CYkPathNode* other = NodeShownIn(m_grid.At(Other(column), kTopRow));
    ui.Enable(m_linkState && other && !other->IsClient());
    ui.SetCheck(own && own->IsClient());
}
