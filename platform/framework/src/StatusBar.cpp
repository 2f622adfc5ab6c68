/*
 * Shows a row of text panes in the system's status bar control. The pane list is the master copy:
 * LayOutPanes turns its widths into the right edges that the control expects, and has to run after
 * a change to the widths or to the size of the window. Idle updates go through SetPaneText, which
 * passes on only texts that differ from the stored ones.
 */
#include "framework/StatusBar.h"

#include "framework/Gdi.h"
#include "framework/MessageMap.h"

#include <algorithm>

namespace {

/// What a pane needs around its text.
constexpr CSize kPaneMargins(10, 7);

/// The lock key that an indicator stands for; 0 for any other pane.
int KeyOfIndicator(UINT id)
{
    switch (id) {
    case ID_INDICATOR_CAPS:
        return VK_CAPITAL;
    case ID_INDICATOR_NUM:
        return VK_NUMLOCK;
    case ID_INDICATOR_SCRL:
        return VK_SCROLL;
    default:
        return 0;
    }
}

bool IsLocked(int key)
{
    // The low bit of GetKeyState tells whether the key is toggled on; the high bit would tell
    // whether it is held down now.
    constexpr SHORT kToggled = 1;
    return (GetKeyState(key) & kToggled) != 0;
}

} // namespace

HFONT AfxGetStatusFont()
{
    // Made at the first call and kept until the program ends, because a control uses the font
    // handle it is given without copying the font.
    static const CFont font = [] {
        NONCLIENTMETRICS metrics{};
        metrics.cbSize = sizeof metrics;
        const bool known = SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        return CFont(known ? metrics.lfStatusFont : CFont::Describe(nullptr));
    }();
    return font;
}

const MessageMap& CStatusBar::GetMessageMap() const
{
    static const MessageMap map =
        MessageMapFor<CStatusBar>(CControlBar::GetMessageMap()).On<WM_SIZE>(&CStatusBar::OnSize);
    return map;
}

bool CStatusBar::Create(CFrameWnd& frame, UINT id, BarAlignment alignment, bool visible)
{
    // With CCS_TOP the control adds no size grip, which belongs only in a window's corner.
    if (!CreateBar(STATUSCLASSNAME, CCS_TOP, frame, id, alignment, visible))
        return false;
    SetFont(AfxGetStatusFont(), false);
    return true;
}

CSize CStatusBar::MeasureText(const CString& text) const
{
    const CClientDC dc(*this);
    const auto font = dc.Select(AfxGetStatusFont());
    return CSize(dc.GetTextExtent(text).cx, dc.GetTextMetrics().tmHeight);
}

int CStatusBar::CalcFixedHeight() const
{
    // The height comes from the font's metrics and not from the text, so an empty string is enough
    // to measure.
    return MeasureText({}).cy + kPaneMargins.cy;
}

void CStatusBar::SetIndicators(std::span<const UINT> ids)
{
    m_panes.clear();
    for (const UINT id : ids) {
        // A separator stretches only in first place; in any later place it is an ordinary pane.
        const bool stretches = m_panes.empty() && id == ID_SEPARATOR;
        m_panes.push_back({id, stretches ? SBPS_STRETCH : SBPS_NORMAL, MeasureText(LoadText(id)).cx, {}});
    }
    LayOutPanes();
    if (GetDlgCtrlID() == AFX_IDW_STATUS_BAR)
        SetPaneText(0, LoadText(AFX_IDS_IDLEMESSAGE));
}

void CStatusBar::SetPaneInfo(int index, UINT id, StatusPaneStyle style, int width)
{
    if (!HasPane(index))
        return;
    // The old text is carried over, so that the comparison in SetPaneText still matches what the
    // control shows.
    m_panes[index] = {id, style, width, m_panes[index].text};
    LayOutPanes();
}

bool CStatusBar::SetPaneText(int index, const CString& text)
{
    if (!HasPane(index))
        return false;
    // The lock indicators come through here at each idle update, so an unchanged text must cost no
    // repaint. A changed one is painted at once, without waiting for the message loop, which a
    // long operation may hold up.
    if (text != m_panes[index].text) {
        m_panes[index].text = text;
        SendMessage(SB_SETTEXT, index, text.GetString());
        UpdateWindow();
    }
    return true;
}

CString CStatusBar::GetPaneText(int index) const
{
    return HasPane(index) ? m_panes[index].text : CString();
}

void CStatusBar::OnSize()
{
    // The control handles the new size first; the panes are then fitted to the client area that
    // results.
    Default();
    LayOutPanes();
}

void CStatusBar::LayOutPanes()
{
    if (m_panes.empty())
        return;
    // A stretching pane takes what is left, however little: the panes after it stay in view.
    int spare = GetClientRect().Width();
    for (const Pane& pane : m_panes)
        spare -= pane.style == SBPS_STRETCH ? 0 : pane.width + kPaneMargins.cx;

    std::vector<int> rightEdges;
    int edge = 0;
    for (const Pane& pane : m_panes) {
        // With a client width of 500, a stretching pane and two panes of width 30, each with a
        // margin of 10, spare is 420 and the edges are 420, 460 and 500. The exchange leaves 0
        // behind, so a second stretching pane would get no width.
        edge += pane.style == SBPS_STRETCH ? std::max(std::exchange(spare, 0), 0) : pane.width + kPaneMargins.cx;
        rightEdges.push_back(edge);
    }
    SendMessage(SB_SETPARTS, rightEdges.size(), rightEdges.data());
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd&)
{
    for (int index = 0; index < GetCount(); ++index) {
        const UINT id = m_panes[index].id;
        if (const int key = KeyOfIndicator(id))
            SetPaneText(index, IsLocked(key) ? LoadText(id) : CString());
    }
}
