#include "framework/ControlBar.h"

#include "framework/FrameWnd.h"
#include "framework/MessageMap.h"

const MessageMap& CControlBar::GetMessageMap() const
{
    static const MessageMap map =
        MessageMapFor<CControlBar>(CWnd::GetMessageMap()).On<WM_IDLEUPDATECMDUI>(&CControlBar::OnIdleUpdate);
    return map;
}

bool CControlBar::CreateBar(const char* className, DWORD style, CFrameWnd& frame, UINT id, BarAlignment alignment,
                            bool visible)
{
    // Left to themselves, the common controls would take the place that they think is theirs.
    style |= CCS_NOPARENTALIGN | CCS_NORESIZE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | (visible ? WS_VISIBLE : 0);
    if (!Create(className, "", style, {}, frame, id))
        return false;
    Join(frame, alignment);
    return true;
}

void CControlBar::Join(CFrameWnd& frame, BarAlignment alignment)
{
    m_alignment = alignment;
    std::erase_if(frame.m_bars, [](HWND bar) { return !::IsWindow(bar); });
    frame.m_bars.push_back(*this);
}

CFrameWnd* CControlBar::GetParentFrame() const
{
    return FromHandle<CFrameWnd>(GetParent());
}

void CControlBar::Dock(BarAlignment alignment)
{
    CFrameWnd* frame = GetParentFrame();
    if (std::exchange(m_alignment, alignment) != alignment && frame)
        frame->RecalcLayout();
}

bool CControlBar::OnCmdMsg(CommandMessage& message)
{
    CFrameWnd* frame = GetParentFrame();
    return CWnd::OnCmdMsg(message) || (frame && frame->OnCmdMsg(message));
}

bool CControlBar::OnCommand(UINT id, UINT code, HWND control)
{
    // The frame has had its chance by now; a toolbar's default processing would send it the message once more.
    CWnd::OnCommand(id, code, control);
    return true;
}

void CControlBar::OnIdleUpdate()
{
    if (CFrameWnd* frame = GetParentFrame(); frame && IsWindowVisible())
        OnUpdateCmdUI(*frame);
}
