#include "frame/DosBar.h"

#include "framework/MessageMap.h"
#include "obj/Registry.h"

namespace {

constexpr UINT kCmdLineId = 1;
// Multi-line, so that pasted text keeps its lines.
constexpr DWORD kCmdLineStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL;

} // namespace

const MessageMap& CYKDosBar::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CYKDosBar>(CStatusBar::GetMessageMap())
                                      .On<WM_CREATE>(&CYKDosBar::OnCreate)
                                      .On<WM_SIZE>(&CYKDosBar::OnSize)
                                      .On<WM_CTLCOLOREDIT>(&CYKDosBar::OnEditColors);
    return map;
}

int CYKDosBar::OnCreate()
{
    if (Default() == kCreateFailed || !m_cmdLine.Create(kCmdLineStyle, CRect(), *this, kCmdLineId))
        return kCreateFailed;
    m_cmdLine.SetFont(AfxGetStatusFont());
    m_cmdLine.LimitText(0);
    return 0;
}

void CYKDosBar::OnSize()
{
    CStatusBar::OnSize();
    m_cmdLine.MoveWindow(GetClientRect());
}

HBRUSH CYKDosBar::OnEditColors(HDC dc, HWND)
{
    const ColorSettings& colors = AfxGetRegistry()->colors;
    SetTextColor(dc, colors.commandLineText);
    SetBkColor(dc, colors.commandLineBackground);
    SetDCBrushColor(dc, colors.commandLineBackground);
    return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
}
