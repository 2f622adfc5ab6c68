#include "support/PanelsTest.h"

#include "frame/PaneText.h"
#include "listing/PanelTexts.h"
#include "support/Linux.h"
#include "support/Screenshot.h"

namespace {

class PanelFont : public PanelsTest {
protected:
    void SetUp() override
    {
        WriteTestFile("a.txt", "333");
        WriteTestFile("averyveryverylongname.extension", "1");
        Linux("truncate -s 123456789 big.bin && truncate -s 5G huge.bin");
        PanelsTest::SetUp();
    }

    static CYKView& View(int column) { return *dynamic_cast<CYKView*>(Frame(column).GetActiveView()); }

    /// As the configuration sheet gives a new font to the panes.
    static void SetPanelFont(int points)
    {
        AfxGetRegistry()->fonts.panel.lfHeight = -MulDiv(points, 96, 72);
        for (int column : {kLeftColumn, kRightColumn}) {
            const CFont old = std::exchange(View(column).GetViewFont(), CFont(AfxGetRegistry()->fonts.panel));
            View(column).SetItemHeight();
            View(column).Refresh(false);
        }
        PumpMessages();
    }

    static int WidthIn(const CDC& dc, const std::vector<CString>& texts)
    {
        LONG width = 0;
        for (const CString& text : texts)
            width = std::max(width, dc.GetTextExtent(text).cx);
        return width;
    }
};

TEST_F(PanelFont, TheColumnsFollowTheFontBothWays)
{
    Run(ID_LEFT_FULL);
    SetPanelFont(8);
    const int nameWidth = List().GetColumnWidth(kNameColumn);
    const int sizeWidth = List().GetColumnWidth(kSizeColumn);
    const int timeWidth = List().GetColumnWidth(kTimeColumn);
    const int attributesWidth = List().GetColumnWidth(kAttributesColumn);
    SetPanelFont(14);
    Show(kLeftColumn);
    Screenshot("panel-font-14-full", Frame().GetSafeHwnd());
    Screenshot("panel-font-14-brief", Frame(kRightColumn).GetSafeHwnd());

    const CClientDC dc(List());
    const ScopedSelection font = dc.Select(View(kLeftColumn).GetViewFont());
    EXPECT_GT(List().GetColumnWidth(kTimeColumn), timeWidth);
    EXPECT_GE(List().GetColumnWidth(kTimeColumn), WidthIn(dc, WidestDateTexts()) + 8);
    EXPECT_GE(List().GetColumnWidth(kSizeColumn), WidthIn(dc, {"999 MB "}));
    EXPECT_GE(List().GetColumnWidth(kAttributesColumn), WidthIn(dc, {"RHSA"}) + 8);
    EXPECT_EQ(List().GetColumnWidth(kNameColumn), nameWidth);

    // Back at the smaller font, the columns narrow again to the widths that they had, room to spare included.
    SetPanelFont(24);
    SetPanelFont(8);
    EXPECT_EQ(List().GetColumnWidth(kSizeColumn), sizeWidth);
    EXPECT_EQ(List().GetColumnWidth(kTimeColumn), timeWidth);
    EXPECT_EQ(List().GetColumnWidth(kAttributesColumn), attributesWidth);

    // Its one line too long for the pane at this font ends in dots.
    SetPanelFont(14);
    Run(ID_RIGHT_INFO);
    Screenshot("panel-font-14-info", Frame(kRightColumn).GetSafeHwnd());
}

TEST_F(PanelFont, ACutTextEndsInDots)
{
    const CClientDC dc(List());
    const ScopedSelection font = dc.Select(View(kLeftColumn).GetViewFont());
    const CString name = " averyveryverylongname.extension";
    const int width = dc.GetTextExtent(name).cx;
    EXPECT_EQ(CutToFit(dc, name, width), name);
    EXPECT_EQ(CutToFit(dc, name, width - 1), " averyveryverylongname.exten...");
    EXPECT_EQ(CutToFit(dc, name, 0), "...");

    const CPaneWriter writer(dc, View(kLeftColumn).GetViewFont(), {});
    const PaneLine line = {PaneText::Value("5,000"), PaneText::Label(" bytes in all")};
    const PaneLine cut = writer.Fit(line, writer.Measure(line) - 1);
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[0].text, "5,000");
    EXPECT_EQ(cut[1].text, " bytes in...");
    EXPECT_FALSE(cut[1].isValue);
    EXPECT_EQ(writer.Fit(line, dc.GetTextExtent("5,0...").cx).front().text, "5,0...");
}

} // namespace
