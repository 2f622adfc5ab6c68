/*
 * Draws a progress display of up to five blocks in a second, owner-drawn part of a status bar.
 * Step only counts and invalidates that part; DrawItem turns the count into blocks when the bar is
 * painted. The counter and the busy flag are atomic because other threads may change them
 * meanwhile.
 */
#include "search/BusyStatusBar.h"

#include "framework/Gdi.h"
#include "framework/MessageMap.h"

namespace {

enum Part { kTextPart, kBusyPart };

constexpr int kBusyPartWidth = 100;
constexpr int kBlockCount = 5;
constexpr int kBlockGap = 2;
constexpr CSize kBlockMargin(2, 3);

} // namespace

const MessageMap& CBusyStatusBar::GetMessageMap() const
{
    static const MessageMap map =
        MessageMapFor<CBusyStatusBar>(CControl::GetMessageMap()).On<WM_SIZE>(&CBusyStatusBar::OnSize);
    return map;
}

bool CBusyStatusBar::Create(HWND parent)
{
    if (!CControl::Create(WS_CHILD | CCS_BOTTOM | SBARS_SIZEGRIP, CRect(), parent, 0))
        return false;
    LayOutParts();
    // The part has to exist before it can be marked as owner-drawn, so the layout comes first.
    SendMessage(SB_SETTEXT, kBusyPart | SBT_OWNERDRAW);
    return true;
}

void CBusyStatusBar::SetText(const char* text) const
{
    SendMessage(SB_SETTEXT, kTextPart, text);
}

void CBusyStatusBar::SetBusy(bool busy)
{
    m_busy = busy;
    LayOutParts();
}

void CBusyStatusBar::Step()
{
    ++m_steps;
    CRect part;
    SendMessage(SB_GETRECT, kBusyPart, &part);
    InvalidateRect(part);
}

void CBusyStatusBar::OnSize()
{
    // The bar's own handling gives it its new width, from which the parts are then computed.
    Default();
    LayOutParts();
}

void CBusyStatusBar::LayOutParts() const
{
    const int right = GetClientRect().right;
    // When idle both edges coincide, which leaves the busy part no width: at 400 wide they are 400
    // and 400, when busy 300 and 400.
    const int edges[] = {m_busy ? right - kBusyPartWidth : right, right};
    SendMessage(SB_SETPARTS, std::size(edges), edges);
}

void CBusyStatusBar::DrawItem(const DRAWITEMSTRUCT& item)
{
    if (!m_busy)
        return;
    CRect block = item.rcItem;
    block.DeflateRect(kBlockMargin.cx, kBlockMargin.cy);
    // From a rectangle 100 wide the margins leave 96, and six gaps leave 84, so a block is 84 / 5
    // = 16 wide.
    block.right = block.left + (block.Width() - (kBlockCount + 1) * kBlockGap) / kBlockCount;
    // The count runs from 0 to 5 and starts over, so step 7 shows one block.
    for (unsigned count = m_steps % (kBlockCount + 1); count > 0; --count) {
        CDC(item.hDC).FillRect(block, GetSysColorBrush(COLOR_HIGHLIGHT));
        block.OffsetRect(block.Width() + kBlockGap, 0);
    }
}
