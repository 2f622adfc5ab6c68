#include "frame/TabLayout.h"

#include <algorithm>

namespace {

constexpr int kSideGap = 3;

} // namespace

TabLayout::TabLayout(int textHeight)
{
    const int evenHeight = textHeight + textHeight % 2;
    tabHeight = evenHeight + kTextMargin;
    slant = evenHeight / 2;
    button = CRect(CPoint(kSideGap, kTop), CSize(evenHeight + 2, evenHeight + 1));
}

std::vector<CRect> TabLayout::PlaceTabs(std::span<const int> textWidths, int selected, int stripWidth) const
{
    if (textWidths.empty())
        return {};
    const auto [narrowest, widest] = std::ranges::minmax(textWidths);
    const int count = static_cast<int>(textWidths.size());
    std::vector widths(count, widest + slant + 2 * kTextMargin);
    const int start = button.right + 1;
    int overflow = start + count * widths.front() + slant + kSideGap - stripWidth;

    const bool hasSelected = selected >= 0 && selected < count;
    for (int index = 0, waiting = hasSelected ? count - 1 : count; index < count && overflow > 0; ++index) {
        if (index == selected)
            continue;
        const int cut = std::min(widths[index] - slant, overflow / waiting-- + 1);
        widths[index] -= cut;
        overflow -= cut;
    }
    if (overflow > 0 && !hasSelected)
        return {};
    if (overflow > 0) {
        widths[selected] -= overflow;
        if (widths[selected] < narrowest + slant)
            return {};
    }

    std::vector<CRect> tabs;
    for (const int width : widths)
        tabs.emplace_back(CPoint(tabs.empty() ? start : tabs.back().right, kTop), CSize(width, tabHeight));
    return tabs;
}
