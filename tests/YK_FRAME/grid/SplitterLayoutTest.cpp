/*
 * Checks the geometry of the splitters in exact pixels on a client area of 403 by 303. The tests
 * follow a splitter from its place between the panes through hit test and drag to the panes that
 * are shown, hidden or swapped as a result. A drag ends with a new fit, so later positions build
 * on earlier ones.
 */
#include "FakePanes.h"

#include <gmock/gmock.h>

using Splitters = FakePanes;
using testing::ElementsAre;

TEST_F(Splitters, StartCentredThenScaleAndKeepEachPaneItsMinimum)
{
    grid.ShowPane(true, 1, 1);
    // A splitter is 3 wide: 403 is 200 + 3 + 200, and 303 is 150 + 3 + 150.
    EXPECT_EQ(layout.PaneRect(grid.At(0, 0)), CRect(0, 0, 200, 303));
    EXPECT_EQ(layout.PaneRect(grid.At(1, 0)), CRect(203, 0, 403, 150));
    EXPECT_EQ(layout.PaneRect(grid.At(1, 1)), CRect(203, 153, 403, 303));

    // Grabbed one pixel inside, the splitters land on 50 and 250. Twice the size gives 100 and
    // 500; at 176 the left column and the bottom row are held at 40.
    Drag({201, 151}, {51, 251});
    layout.Fit({806, 606});
    EXPECT_EQ(layout.PaneRect(grid.At(1, 1)), CRect(103, 503, 806, 606));
    layout.Fit({176, 176});
    EXPECT_EQ(layout.PaneRect(grid.At(1, 1)), CRect(43, 136, 176, 176));
}

TEST_F(Splitters, AreFoundInTheGapsAndAtTheEdgesOfHiddenPanes)
{
    // Spells a hit as text: "|" for the column splitter, L and R for a column's row splitter, "-"
    // for full width and S for a swap.
    const auto hit = [&](int x, int y) {
        const SplitterHit found = layout.HitTest({x, y});
        return std::string(found.columns ? "|" : "") + (found.rows[0] ? "L" : "") + (found.rows[1] ? "R" : "") +
               (found.fullWidth ? "-" : "") + (found.swap ? "S" : "");
    };
    EXPECT_THAT((std::array{hit(199, 50), hit(200, 50), hit(202, 50), hit(203, 50)}), ElementsAre("", "|", "|", ""));
    EXPECT_THAT((std::array{hit(50, 299), hit(50, 300), hit(300, 304), hit(201, 302)}),
                ElementsAre("", "L", "R", "|LR"));
    EXPECT_THAT((std::array{hit(50, 0), hit(0, 50), hit(50, 151)}), ElementsAre("", "", ""));

    grid.OpenPane(0, 1, ID_PANEL_TREE, PaneStyle::Plain);
    grid.OpenPane(1, 1, ID_PANEL_TREE, PaneStyle::FillsColumn);
    EXPECT_THAT((std::array{hit(50, 151), hit(201, 151), hit(50, 302), hit(300, 2)}), ElementsAre("L", "|L", "", "R"));

    grid.ShowSomething(false, 1);
    // The left column is alone. At the left edge a pull would move it to the right, so its row
    // splitter counts as R there and as L at the right edge.
    EXPECT_THAT((std::array{hit(201, 50), hit(300, 151), hit(402, 50), hit(-2, 50), hit(402, 151), hit(0, 151)}),
                ElementsAre("", "L-", "|", "|S", "|L", "|RS"));
}

TEST_F(Splitters, DraggedToAnEdgeHideAndFromAnEdgeShow)
{
    // The split would be 39, below the minimum of 40, so the column is hidden and the stored split
    // stays at 200.
    Drag({201, 50}, {40, 50});
    EXPECT_EQ(Picture(), "b.|B.");
    EXPECT_EQ(layout.ColumnSplit(), 200);
    Drag({0, 50}, {101, 50});
    EXPECT_EQ(Picture(), "B.|B.");
    EXPECT_EQ(layout.ColumnSplit(), 100);

    Drag({50, 302}, {50, 101});
    EXPECT_EQ(Picture(), "BE|B.");
    Drag({50, 101}, {50, 10});
    EXPECT_EQ(Picture(), "bE|B.");
    // The top pane is pulled in from its edge past the bottom, which hides the lower row and so
    // closes its editor.
    Drag({50, 0}, {50, 400});
    EXPECT_EQ(Picture(), "B.|B.");
}

TEST_F(Splitters, ALoneColumnPulledFromItsOwnSideChangesPlaces)
{
    grid.OpenPane(0, 0, ID_PANEL_TREE, PaneStyle::FillsWindow);
    Drag({0, 50}, {150, 50});
    EXPECT_EQ(Picture(), "B.|T.");

    grid.ShowSomething(false, 0);
    Drag({0, 50}, {402, 50});
    EXPECT_EQ(Picture(), "B.|t.") << "pulled in all the way, it takes the other's place";
}

TEST_F(Splitters, TheTrackerTakesADividedColumnsSplitterAlong)
{
    grid.ShowPane(true, 1, 1);
    // The pointer is outside the client area, yet the line stops at its edge. The right column's
    // row line starts where the column line ends, at 6.
    EXPECT_THAT(layout.TrackerLines(layout.HitTest({201, 50}), {-50, 50}),
                ElementsAre(CRect(2, -2, 6, 305), CRect(6, 149, 405, 153)));
    EXPECT_THAT(layout.TrackerLines(layout.HitTest({300, 151}), {10, 100}), ElementsAre(CRect(203, 98, 405, 102)));
}
