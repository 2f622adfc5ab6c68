#include "support/PanelsTest.h"

#include "frame/PaneText.h"
#include "listing/PanelTexts.h"
#include "support/Linux.h"
#include "support/Screenshot.h"

#include <optional>

namespace {

constexpr int kInnerMargin = 8;
constexpr int kFirstLineTop = 14;
constexpr int kPathLine = 9;

/// For each column of a strip of a window, the topmost row whose colour is not the background; none for a blank one.
std::vector<std::optional<int>> TopInkOf(CWnd& window, const CRect& strip, COLORREF background)
{
    const std::vector<COLORREF> pixels = ColorsIn(Window(window), strip);
    std::vector<std::optional<int>> ink(static_cast<size_t>(strip.Width()));
    for (size_t at = 0; at < pixels.size(); ++at) {
        auto& top = ink[at % ink.size()];
        if (pixels[at] != background && !top)
            top = static_cast<int>(at / ink.size());
    }
    return ink;
}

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

    // Beside a directory whose path is too long for it at this font, an information pane ends that line in dots, inside
    // its frame.
    const std::string deep(60, 'd');
    MakeTestFolder(deep);
    Show(kLeftColumn, deep);
    SetPanelFont(14);
    Run(ID_RIGHT_INFO);
    Screenshot("panel-font-14-info", Frame(kRightColumn).GetSafeHwnd());

    CYKView& info = View(kRightColumn);
    const CClientDC infoDc(info);
    const ScopedSelection infoFont = infoDc.Select(info.GetViewFont());
    const int height = infoDc.GetTextMetrics().tmHeight;
    // The path is line 9, below 14 pixels and nine lines; the inner area is 8 pixels inside the client area.
    CRect strip = info.GetClientRect();
    strip.DeflateRect(kInnerMargin - 1, 0);
    strip.top = kFirstLineTop + kPathLine * height;
    strip.bottom = strip.top + height;
    const std::vector<std::optional<int>> ink = TopInkOf(info, strip, AfxGetRegistry()->colors.normalBackground);
    ASSERT_FALSE(ink.empty());
    EXPECT_FALSE(ink.front() || ink.back()) << "the line passes the inner area";

    // From the right: three dots low in the line, then the letters with their ascenders.
    std::vector<std::pair<int, int>> marks; // the topmost ink and the width of each mark
    for (size_t column = ink.size(); column-- > 0;) {
        if (!ink[column])
            continue;
        if (column + 1 == ink.size() || !ink[column + 1])
            marks.emplace_back(*ink[column], 0);
        marks.back().first = std::min(marks.back().first, *ink[column]);
        ++marks.back().second;
    }
    ASSERT_GE(marks.size(), 4u);
    for (size_t dot = 0; dot < 3; ++dot) {
        EXPECT_GT(marks[dot].first, height / 2) << dot;
        EXPECT_LT(marks[dot].second, height / 3) << dot;
    }
    EXPECT_LT(marks[3].first, height / 2) << "no letters before the dots";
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

    // A value set apart from its label counts the gap, as the information pane draws it.
    const PaneLine labelled = {PaneText::Label("Files:"), PaneText::Value("12,345")};
    const int gap = dc.GetTextExtent("Files:      ").cx;
    const int setWidth = writer.Measure(labelled, gap);
    EXPECT_EQ(setWidth, gap + dc.GetTextExtent("12,345").cx);
    EXPECT_EQ(writer.Fit(labelled, setWidth, gap).back().text, "12,345");
    EXPECT_EQ(writer.Fit(labelled, setWidth - 1, gap).back().text, CutToFit(dc, "12,345", setWidth - 1 - gap));
}

} // namespace
