#pragma once

#include "frame/Api.h"
#include "framework/Geometry.h"

#include <span>
#include <vector>

/// The measures of a tab strip, which all follow from its font.
struct YK_FRAME_API TabLayout {
    /// Where the tabs begin, below the edge that serves as a splitter handle.
    static constexpr int kTop = 2;
    /// The room on either side of a tab's text.
    static constexpr int kTextMargin = 4;

    explicit TabLayout(int textHeight);

    int StripHeight() const { return tabHeight + kTop + kTextMargin; }
    /// The rectangles of the tabs, without their slanted right sides. The unselected tabs are narrowed before the
    /// selected one; there are none when even that does not help. A `selected` outside the tabs selects none.
    std::vector<CRect> PlaceTabs(std::span<const int> textWidths, int selected, int stripWidth) const;

    int tabHeight;
    int slant;
    CRect button; ///< the drop-down button
};
