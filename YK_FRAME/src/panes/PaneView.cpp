#include "frame/PaneView.h"

#include "frame/MainWnd.h"
#include "frame/PaneTemplate.h"
#include "frame/YKView.h"
#include "framework/Document.h"

namespace {

bool SetFirstPane(CYKStatusBar* bar, const char* text)
{
    return bar && bar->SetPaneText(0, text);
}

} // namespace

CYKFrameWnd* CPaneView::GetPaneFrame() const
{
    return m_view.FindAncestor<CYKFrameWnd>();
}

void CPaneView::ActiveObjectChanged()
{
    if (CYKFrameWnd* frame = GetPaneFrame())
        frame->ActiveObjectChanged();
}

PaneKind CPaneView::GetKindOfView() const
{
    const CDocument* document = m_view.IsWindow() ? m_view.GetDocument() : nullptr;
    const auto* paneTemplate = document ? dynamic_cast<CYKPaneTemplate*>(document->GetDocTemplate()) : nullptr;
    return paneTemplate ? paneTemplate->GetKind() : kNoKind;
}

CYKView* CPaneView::GetNextView() const
{
    const CYKFrameWnd* frame = GetPaneFrame();
    const CYKPaneInfo* cell = frame ? frame->GetPaneInfo() : nullptr;
    const CYKPaneInfo* neighbour = cell ? frame->GetMainFrame()->GetGrid().FindNeighbour(*cell) : nullptr;
    return neighbour ? dynamic_cast<CYKView*>(neighbour->GetFrame()->GetActiveView()) : nullptr;
}

CYKStatusBar* CPaneView::GetStatusBar() const
{
    const CYKFrameWnd* frame = GetPaneFrame();
    return frame && frame->GetStatusBar() ? frame->GetStatusBar() : GetMainStatusBar();
}

CYKStatusBar* CPaneView::GetMainStatusBar() const
{
    CYKMainWnd* mainWnd = GetYKMainWnd();
    return mainWnd ? mainWnd->GetStatusBar() : nullptr;
}

bool CPaneView::SetPrompt(const char* text) const
{
    return SetFirstPane(GetStatusBar(), text);
}

bool CPaneView::SetMainPrompt(const char* text) const
{
    return SetFirstPane(GetMainStatusBar(), text);
}

void CPaneView::ShowActivation(bool active) const
{
    CYKFrameWnd* frame = GetPaneFrame();
    if (!frame)
        return;
    frame->OnActiveView();
    if (active)
        frame->GetMainFrame()->SetTabBarFocus(*frame);
}
