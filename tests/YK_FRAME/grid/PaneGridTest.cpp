/*
 * Drives a grid of two columns and two rows through opening, closing, hiding and swapping panes,
 * and compares the picture of its cells after the steps. The fixture is also the grid's site, so
 * its flags can make creating, closing or hiding a pane fail at a chosen moment. The last test
 * mixes these actions at random and checks rules that must hold in every state.
 */
#include "FakePanes.h"

#include <random>

using enum PaneStyle;

class PaneGrid : public FakePanes {
protected:
    void ExpectInvariants() const
    {
        // The fixture records a pane when it is created and erases it when it is discarded, so a
        // difference here means a pane was lost or left behind.
        ASSERT_EQ(grid.PaneCount(), std::ssize(panes));
        ASSERT_EQ(grid.VisibleCount() > 0, !panes.empty());
        std::vector<CRect> taken;
        for (const CYKPaneInfo& cell : grid.Cells()) {
            ASSERT_EQ(&grid.At(cell.GetColumn(), cell.GetRow()), &cell);
            // The lookup throws if a cell still holds a frame that has been discarded.
            ASSERT_TRUE(cell.IsEmpty() ? !cell.IsVisible() : panes.at(cell.GetFrame()) == cell.GetIDKind());
            if (!cell.IsVisible())
                continue;
            const CRect rect = layout.PaneRect(cell);
            ASSERT_GE(std::min(rect.Width(), rect.Height()), CSplitterLayout::kMinimumPaneSize);
            for (const CRect& other : taken)
                ASSERT_FALSE(CRect().IntersectRect(rect, other));
            taken.push_back(rect);
        }
    }
};

TEST_F(PaneGrid, AStyleHidesNeighboursAndClosingBringsThemBack)
{
    grid.OpenPane(0, 1, ID_PANEL_TREE, Plain);
    EXPECT_EQ(Picture(), "BT|B.");
    // The cell already shows a pane, so its own kind asks for nothing new and the style is not
    // applied: the tree below stays visible.
    grid.OpenPane(0, 0, CPaneGrid::kOwnKind, FillsColumn);
    EXPECT_EQ(Picture(), "BT|B.") << "a visible pane of the same kind is only activated";
    grid.OpenPane(0, 0, ID_PANEL_TREE, FillsColumn);
    EXPECT_EQ(Picture(), "Tt|B.");

    // Filling the window hides the other column as well. Closing the editor brings back the top
    // panes of both columns, whichever column it was in.
    for (const int column : {0, 1}) {
        grid.OpenPane(column, 1, ID_PANEL_EDIT, FillsWindow);
        EXPECT_EQ(Picture(), column == 0 ? "tE|b." : "t.|bE");
        EXPECT_TRUE(Close(column, 1));
        EXPECT_EQ(Picture(), "T.|B.");
    }
}

TEST_F(PaneGrid, TheLastPaneStaysAndAHiddenOneStepsIn)
{
    grid.ShowSomething(false, 0);
    // The left column is hidden, so closing the only visible pane must bring it back. The second
    // close then finds no other pane and is refused.
    EXPECT_TRUE(Close(1, 0));
    EXPECT_EQ(Picture(), "B.|..");
    EXPECT_FALSE(Close(0, 0));
    EXPECT_EQ(Picture(), "B.|..");
}

TEST_F(PaneGrid, BothColumnsShareTheMemoryOfHiddenRows)
{
    grid.OpenPane(0, 1, ID_PANEL_VIEW, FillsColumn);
    grid.ShowSomething(false, 0);
    grid.ShowSomething(true, 0);
    EXPECT_EQ(Picture(), "bV|B.");

    grid.ShowSomething(false, 0);
    // The swap moves the hidden column to the right together with the memory that its top row was
    // hidden, hence "bV" there.
    grid.SwapPanes();
    grid.ShowSomething(true, 1);
    EXPECT_EQ(Picture(), "B.|bV");
}

TEST_F(PaneGrid, HidingAColumnClosesItsEditorOrChangesNothing)
{
    grid.ShowPane(true, 0, 1);
    closingRefused = true;
    EXPECT_FALSE(grid.ShowPane(false, 0, 1));
    // Hiding the column would close its editor, so a refused close must stop the whole action
    // before a pane is hidden.
    EXPECT_FALSE(grid.ShowSomething(false, 0));
    EXPECT_FALSE(grid.OpenPane(0, 1, ID_PANEL_VIEW, FillsWindow));
    EXPECT_EQ(Picture(), "BE|B.");

    closingRefused = false;
    EXPECT_TRUE(grid.ShowSomething(false, 0));
    EXPECT_EQ(Picture(), "b.|B.");
}

TEST_F(PaneGrid, APaneThatCannotBeCreatedLeavesTheWindowAsItWas)
{
    creationFails = true;
    EXPECT_FALSE(grid.OpenPane(1, 1, ID_PANEL_EDIT, FillsWindow));
    EXPECT_EQ(Picture(), "B.|B.");
    CYKFrameWnd stray;
    // After a failed creation no cell may go on waiting for a frame, or this one would be taken
    // in.
    EXPECT_FALSE(grid.Bind(stray));

    creationFails = false;
    grid.OpenPane(1, 1, ID_PANEL_EDIT, FillsWindow);
    creationFails = true;
    // The old editor is gone by the time the new one fails, so the panels that it had hidden must
    // come back.
    EXPECT_FALSE(grid.OpenPane(1, 1, ID_PANEL_EDIT, FillsWindow));
    EXPECT_EQ(Picture(), "B.|B.");
}

TEST_F(PaneGrid, RandomUseKeepsTheInvariants)
{
    constexpr PaneKind kinds[] = {CPaneGrid::kOwnKind, ID_PANEL_BRIEFPANEL, ID_PANEL_TREE, ID_PANEL_EDIT,
                                  ID_PANEL_VIEW};
    // The fixed seed gives the same numbers in each run, so a failing step can be reached again.
    std::mt19937 random(1);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    // Picks a point before the near edge, on the splitter, beyond the far edge or somewhere
    // inside, so that drags often hit a splitter or an edge.
    const auto coordinate = [&](int extent, int split) {
        return std::array{-2, split, extent + 1, below(extent)}[below(4)];
    };

    for (int step = 0; step < 50000; ++step) {
        creationFails = below(6) == 0;
        closingRefused = below(6) == 0;
        hidingRefused = below(12) == 0;
        const int column = below(2);
        const int row = below(2);
        const CYKPaneInfo& cell = grid.At(column, row);
        const int action = below(8);
        const std::string before = Picture();

        // Panes are hidden as the commands do it: on behalf of a visible one.
        if (action <= 1)
            grid.OpenPane(column, row, kinds[below(5)], PaneStyle(1 + below(3)));
        else if (action == 2 && cell.IsVisible())
            grid.ShowPane(!cell.IsVNeighbourVisible(), column, Other(row));
        else if (action == 3 && cell.IsVisible())
            grid.ShowSomething(!cell.IsHNeighbourVisible(), Other(column));
        else if (action == 4 && !cell.IsEmpty())
            Close(column, row);
        else if (action == 5)
            grid.SwapPanes();
        else if (action >= 6)
            Drag({coordinate(kClient.cx, layout.ColumnSplit()), coordinate(kClient.cy, layout.RowSplit(column))},
                 {coordinate(kClient.cx, 100), coordinate(kClient.cy, 100)});

        // A failed ASSERT leaves only the helper, so this check is needed to stop the loop at the
        // first broken step.
        ASSERT_NO_FATAL_FAILURE(ExpectInvariants())
            << "step " << step << ", action " << action << ": " << before << " became " << Picture();
    }
}
