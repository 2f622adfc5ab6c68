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

} // namespace

void CYKMainWnd::ToggleTimer()
{
    m_linkMode = !m_linkMode;
    if (m_linkMode)
        PollLink();
    else
        GetTheLink()->CloseLink(&m_statusBar, CYKMainStatusBar::kLinkPane);
}

void CYKMainWnd::PollLink()
{
    m_linkState = GetTheLink()->CheckLink(&m_statusBar, CYKMainStatusBar::kLinkPane);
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
