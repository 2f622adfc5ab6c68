// A frame's bars: their layout, the commands that show and hide them, and the prompts in the status line.

#include "framework/FrameWnd.h"

#include "ResourceLines.h"
#include "framework/StatusBar.h"

#include <algorithm>

namespace {

void Place(WindowRef window, const CRect& rect)
{
    if (window && window.GetRectInParent() != rect)
        window.SetWindowPos(nullptr, rect, SWP_NOZORDER | SWP_NOACTIVATE);
}

/// Cuts a strip off one edge of `rest`, as much of it as there is.
CRect TakeStrip(CRect& rest, BarAlignment alignment, int height)
{
    height = std::clamp(height, 0, rest.Height());
    CRect strip = rest;
    if (alignment == CBRS_TOP)
        strip.bottom = rest.top += height;
    else
        strip.top = rest.bottom -= height;
    return strip;
}

} // namespace

std::vector<CControlBar*> CFrameWnd::GetControlBars() const
{
    std::vector<CControlBar*> bars;
    for (const HWND window : m_bars) {
        if (CControlBar* bar = FromHandle<CControlBar>(window))
            bars.push_back(bar);
    }
    return bars;
}

CControlBar* CFrameWnd::GetControlBar(UINT id) const
{
    return FromHandle<CControlBar>(GetDlgItem(id));
}

void CFrameWnd::ShowControlBar(CControlBar& bar, bool show)
{
    if (show == bar.IsVisible())
        return;
    if (!show && bar.IsChild(GetFocus()))
        SetFocus();
    bar.ShowWindow(show ? SW_SHOWNA : SW_HIDE);
    RecalcLayout();
}

void CFrameWnd::OnSize(UINT type, CSize)
{
    // No default processing: an MDI frame's would stretch the client window over the bars.
    if (type != SIZE_MINIMIZED)
        RecalcLayout();
}

void CFrameWnd::RecalcLayout()
{
    if (IsIconic())
        return;
    CRect rest = GetClientRect();
    for (const CControlBar* bar : GetControlBars()) {
        if (bar->IsVisible())
            Place(*bar, TakeStrip(rest, bar->GetAlignment(), bar->CalcFixedHeight()));
    }
    Place(GetDlgItem(AFX_IDW_PANE_FIRST), rest);
}

// Not in the map: a frame without the bar, such as an MDI child, must let the update pass on too.
bool CFrameWnd::OnBarCommand(CommandMessage& message)
{
    using Kind = CommandMessage::Kind;
    const bool isBarCommand = (message.id == ID_VIEW_TOOLBAR || message.id == ID_VIEW_STATUS_BAR) && message.code == 0;
    CControlBar* bar = isBarCommand ? GetControlBar(message.id) : nullptr;
    if (!bar)
        return false;
    if (message.kind == Kind::Update)
        message.ui->SetCheck(bar->IsVisible());
    else if (message.kind == Kind::Execute)
        ShowControlBar(*bar, !bar->IsVisible());
    return true;
}

CommandTexts CFrameWnd::GetCommandTexts(UINT id) const
{
    return {LoadTextLine(id, 0), LoadTextLine(id, 1)};
}

void CFrameWnd::SetMessageText(const CString& text)
{
    if (auto* bar = dynamic_cast<CStatusBar*>(GetControlBar(AFX_IDW_STATUS_BAR)))
        bar->SetPaneText(0, text);
}

void CFrameWnd::OnMenuSelect(UINT item, UINT flags, HMENU menu)
{
    constexpr UINT kMenuClosed = 0xFFFF;
    if (flags == kMenuClosed && !menu)
        SetMessageText(LoadText(AFX_IDS_IDLEMESSAGE));
    else if (item == ID_SEPARATOR || (flags & (MF_POPUP | MF_SEPARATOR | MF_SYSMENU)))
        SetMessageText({});
    else
        SetMessageText(GetCommandTexts(item).prompt);
}
