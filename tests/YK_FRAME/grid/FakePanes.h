#pragma once

#include "frame/SplitterLayout.h"
#include "frame/YKFrameWnd.h"

#include <gtest/gtest.h>
#include <map>

/// A grid whose panes have no windows. It starts with a brief panel on top of each column.
class FakePanes : public testing::Test, private CPaneSite {
protected:
    static constexpr PaneKind kKinds[2][2] = {{ID_PANEL_BRIEFPANEL, ID_PANEL_BRIEFPANEL},
                                              {ID_PANEL_EDIT, ID_PANEL_EDIT}};
    static constexpr CSize kClient{403, 303};

    FakePanes()
    {
        grid.ShowPane(true, kLeftColumn, kTopRow);
        grid.ShowPane(true, kRightColumn, kTopRow);
        layout.Fit(kClient);
    }

    /// The left column, then the right: "Be|B." has a brief panel over a hidden editor, and one over an empty cell.
    std::string Picture() const
    {
        static const std::map<PaneKind, char> letters = {
            {ID_PANEL_BRIEFPANEL, 'B'}, {ID_PANEL_TREE, 'T'}, {ID_PANEL_EDIT, 'E'}, {ID_PANEL_VIEW, 'V'}};
        std::string picture;
        for (const CYKPaneInfo& cell : grid.Cells()) {
            const char letter = cell.IsEmpty() ? '.' : letters.at(cell.GetIDKind());
            picture += static_cast<char>(cell.IsVisible() ? letter : std::tolower(letter));
        }
        return picture.insert(2, "|");
    }

    bool Close(int column, int row) { return grid.CloseFrame(*grid.At(column, row).GetFrame()); }

    void Drag(CPoint from, CPoint to)
    {
        layout.ApplyDrag(layout.HitTest(from), to);
        layout.Fit(kClient);
    }

    CPaneGrid grid{*this, kKinds};
    CSplitterLayout layout{grid};
    /// The panes that have not been discarded.
    std::map<const CYKFrameWnd*, PaneKind> panes;
    bool creationFails = false;
    bool closingRefused = false;
    bool hidingRefused = false;

private:
    bool CreatePaneOfKind(PaneKind kind) override
    {
        CYKFrameWnd& frame = *m_frames.emplace_back(std::make_unique<CYKFrameWnd>());
        EXPECT_TRUE(grid.Bind(frame));
        if (creationFails)
            grid.Unbind(frame);
        else
            panes[&frame] = kind;
        return !creationFails;
    }
    bool CanClosePane(CYKFrameWnd&) override { return !closingRefused; }
    bool CanHidePane(CYKFrameWnd&) override { return !hidingRefused; }
    void RefreshPane(CYKFrameWnd&) override {}
    void ActivatePane(CYKFrameWnd&) override {}
    void DiscardPane(CYKFrameWnd& frame) override { EXPECT_EQ(panes.erase(&frame), 1u); }
    void LayOutPanes() override { grid.CleanChanged(); }

    std::vector<std::unique_ptr<CYKFrameWnd>> m_frames;
};
